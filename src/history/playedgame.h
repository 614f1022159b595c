#pragma once
// One finished game as the history keeps it: when, who, how it ended, its points and each of
// its rounds as the Rückblick shows them.
#include "roundrecord.h"
#include <QDateTime>
#include <QString>
#include <vector>

class Game;

struct PlayedGame {
    enum class Outcome { Won, Lost, TimedOut };

    qint64 id = 0;          // given by the history when stored
    QDateTime when;         // the game's end, in UTC
    QString player;
    QString questionSet;    // the set played; empty for Kolibrix's own questions
    Outcome outcome = Outcome::Lost;
    int scoreTenths = 0;    // the score with the bonus for jokers left
    int points = 0;         // as entered in the high-score table
    int jokersLeft = 0;
    std::vector<RoundRecord> rounds;

    // The round the game ended in: 20 for a won game.
    int roundReached() const { return rounds.empty() ? 0 : rounds.back().round; }

    // The game that has just finished, ended at `when`.
    static PlayedGame fromFinished(const Game& game, const QDateTime& when);
    // How a game with these rounds ended: the time ran out in the last, or its answer was
    // wrong, or it was the twentieth and right.
    static Outcome outcomeOf(const std::vector<RoundRecord>& rounds);
};

// A past game as the list of games shows it; its rounds are read when it is opened. A class
// game is listed among the games, with its own id: it has no player and no outcome.
struct GameSummary {
    qint64 id = 0;
    QDateTime when;
    QString player;
    PlayedGame::Outcome outcome = PlayedGame::Outcome::Lost;
    int points = 0;
    int roundReached = 0;
    QString questionSet;    // empty for Kolibrix's own questions
    bool classGame = false; // a Klassenquiz, stored apart from the single games
    int players = 0;        // a class game's players
    int bestTenths = 0;     // a class game's best points, in tenths
    bool endedEarly = false; // a class game ended before its last round ("vorzeitig beendet")
};
