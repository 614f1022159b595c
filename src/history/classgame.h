#pragma once
// A Klassenquiz as the history keeps it: when it ended, its questions as the board showed them,
// and every player's result and answers, the best first. Plain data: the window fills it from
// the room, the history stores and reads it, the Rückblick counts it.
#include "roundrecord.h"
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// What one player did in one round.
struct ClassAnswer {
    bool played = false;        // false for the rounds before the player joined
    std::optional<int> chosen;  // 0 to 3 for A to D (A is the right one); none: no answer
    int tenths = 0;             // the room's clock when the answer reached the computer
    int pointsWon = 0;          // tenths of a point
    bool jokerUsed = false;
    std::array<bool, 4> removed{}; // the answers the joker took away on this player's phone
    std::optional<double> guess; // a Schätzfrage's number; chosen is then 0 within the tolerance, else 1

    bool right() const { return chosen == 0; }
};

// A player's result, as the ranking showed it at the end.
struct ClassPlayerResult {
    QString name;               // as typed on the phone, plain text
    int place = 1;              // equal points share a place
    int points = 0;             // tenths of a point, with the bonus for jokers left
    int rightAnswers = 0;
    int jokersLeft = 0;
    int jokerBonus = 0;         // tenths of a point
    std::vector<ClassAnswer> answers; // one a round, round 1 first
    int roundTripMs = -1;       // the phone's usual round trip (median, ms); -1: not known
    int team = 0;               // 1 to 6 in a game played in teams; 0 without
};

// A team's result, as the teams' ranking showed it at the end.
struct ClassTeamResult {
    int team = 0;               // 1 to 6
    QString name;               // as the teacher named it
    QString colour;             // "#rrggbb"
    int place = 1;              // equal points share a place
    int points = 0;             // tenths of a point: the rounds' means summed, with the bonus
};

struct ClassGame {
    qint64 id = 0;              // given by the history when stored
    QDateTime when;             // the end of its last round, in UTC
    QString questionSet;        // empty for Kolibrix's own questions
    // The rounds' questions as shown (answer A the right one), their categories and layouts;
    // chosen, points and time are the players', below.
    std::vector<RoundRecord> rounds;
    std::vector<ClassPlayerResult> players; // in the order of the ranking
    std::vector<ClassTeamResult> teams;     // in the order of the teams' ranking; none without teams
    bool endedEarly = false;    // "vorzeitig beendet": the bell, after the rounds kept

    // A lesson asks as many questions as a set holds, at most this many.
    static constexpr std::size_t MaxRounds = 400;

    // Stored only whole: 1 to MaxRounds rounds and every player with an answer for each of them.
    bool complete() const;
};

// How the class answered one round: the Rückblick's line for it.
struct ClassRoundTally {
    RoundRecord round;          // the question as shown
    std::array<int, 4> counts{}; // how many chose A, B, C, D
    int played = 0;             // how many played the round (a late joiner not yet)
    int jokers = 0;             // how many used a 50/50 joker in it
    std::vector<double> guesses; // a Schätzfrage's numbers guessed, the closest first

    int right() const { return counts[0]; }
    int answered() const { return counts[0] + counts[1] + counts[2] + counts[3]; }
    // Fewer than half of those who played it chose the right answer: a question to talk about.
    bool mostlyWrong() const { return right() * 2 < played; }

    // Every round of a class game, counted.
    static std::vector<ClassRoundTally> of(const ClassGame& game);
};
