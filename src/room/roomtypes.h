#pragma once
// What the class room tells the window: the rounds it asks, its players, a round's verdict and
// the ranking. Points are in tenths of a point, as in the game (Tenths::display shows them).
#include "question.h"
#include <QString>
#include <array>
#include <optional>
#include <vector>

// One round of a class game: its question (answer A, index 0, is the right one) and the order,
// 1 to 24, that puts the answers on the board's four places (AnswerOrders; 1 to 8 are a single
// game's layouts). Its band is the row of the round table whose start points and decay per tenth
// a right answer wins: Kolibrix's question of round 7 and a set's question of `Runde` 7 play
// for round 7's points, whichever round of the lesson asks them.
struct ClassQuestion {
    Question question;
    int layout = 1;
    int band = 1; // 1 to 20
};

// What one player did in one round.
struct PlayerRound {
    std::optional<int> chosen; // 0 to 3 for A to D (A is right); none: no answer
    int tenths = 0;            // the tenth the answer counts at (FairClock), or the round's end
    int pointsWon = 0;         // tenths of a point; 0 for a wrong answer or none
    bool jokerUsed = false;
    int jokerSide = -1;        // which of the two jokers, 0 the left; -1 none
    std::array<bool, 4> removed{}; // the answers the joker took away (A to D)
    bool played = false;       // false for the rounds before the player joined
    // When the phone's "shown" arrived, in milliseconds of the round's clock (its pauses left
    // out); -1 while it has not.
    qint64 shownMs = -1;
    std::optional<double> guess; // a Schätzfrage's number; chosen is 0 within the tolerance, else 1

    bool right() const { return chosen == 0; }
};

// A Schätzfrage's guess as the verdict shows it on the number line.
struct RoundGuess {
    int id = 0;
    QString name;
    double guess = 0;
    int pointsWon = 0;    // tenths of a point
    bool closest = false; // of the closest guesses of the round
    bool right = false;   // within the tolerance
};

// A player in the room. The id is the seat: it stays the same through a reconnect.
struct RoomPlayer {
    int id = 0;
    QString name;               // as typed, checked: 1 to 20 characters, no control characters
    int points = 0;             // tenths of a point, with the bonus for jokers left after the end
    std::array<bool, 2> jokerSpent{}; // the left and the right 50/50 joker
    int jokerBonus = 0;         // tenths of a point, given at the end of the game
    bool connected = true;      // the phone's connection is open now
    int firstRound = 1;         // the round from which the player plays (a late joiner: the next)
    int team = 0;               // 1 to 6 in a room with teams; 0 without
    int ownTime = 10;           // Mehr Zeit: the player's time in tenths of the class's (10, 15, 20)
    std::vector<PlayerRound> rounds; // one a round of the game, index 0 is round 1
    int roundTripMs = -1;       // the phone's usual round trip (median, ms); -1 while unmeasured

    int jokersLeft() const { return int(!jokerSpent[0]) + int(!jokerSpent[1]); }
    int rightAnswers() const
    {
        int n = 0;
        for (const PlayerRound& r : rounds)
            n += r.right() ? 1 : 0;
        return n;
    }
};

// A line of the ranking: equal points share a place (1, 1, 3).
struct RankEntry {
    int id = 0;
    QString name;
    int points = 0;      // tenths of a point
    int place = 1;
    int roundPoints = 0; // tenths of a point won in the round just judged
};

// A team of the room: its number (1 to 6), its name and its colour ("#rrggbb"), which is never
// shown without the name beside it.
struct RoomTeam {
    int id = 0;
    QString name;
    QString colour;
};

// A line of the teams' ranking: equal points share a place.
struct TeamRankEntry {
    int team = 0;
    QString name;
    QString colour;
    int points = 0;      // tenths of a point: the sum of the rounds' means, with the bonus
    int place = 1;
    int roundPoints = 0; // tenths of a point: the mean of the round just judged
    int members = 0;
};

// The verdict of a round, as the board shows it after the round.
struct RoundVerdict {
    int round = 0;              // 1 to the game's last
    ClassQuestion question;
    std::array<int, 4> counts{}; // how many chose A, B, C, D (A is the right one)
    int answered = 0;           // how many answered at all
    int of = 0;                 // how many played the round
    std::vector<RankEntry> topFive; // the five best of the ranking, with this round's points
    std::vector<RoundGuess> guesses; // a Schätzfrage's, the closest first; none for other kinds
    std::vector<TeamRankEntry> teams; // every team by points; empty in a room without teams
};

// The set a class game's rounds came from; empty for Kolibrix's own (which may fill its rounds).
inline QString questionSetOf(const std::vector<ClassQuestion>& rounds)
{
    for (const ClassQuestion& q : rounds)
        if (!q.question.set.isEmpty())
            return q.question.set;
    return QString();
}
