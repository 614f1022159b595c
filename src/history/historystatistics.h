#pragma once
// The figures the statistics screen shows, computed from the history in one go: for all games,
// or for those of one name that has played. Plain data; the screen draws it.
#include "playedgame.h"
#include <QStringList>
#include <array>
#include <vector>

class GameHistory;

// The answers of one category: how often it was asked and how often answered right.
struct CategoryShare {
    int round = 0; // the category's round, 1 to 20
    QString category;
    int asked = 0;
    int right = 0;
    // The share of right answers, 0 to 1; 0 when the category was never asked.
    double share() const { return asked > 0 ? double(right) / asked : 0.0; }
};

struct HistoryStatistics {
    static constexpr int QuestionsInAll = 400;

    // For `player`, or for everyone when it is empty; the points of the last `lastGames` games.
    static HistoryStatistics compute(GameHistory& history, const QString& player = QString(), int lastGames = 20);

    QString player;                  // the name the figures are for, empty for all
    int games = 0;
    int won = 0;
    int bestPoints = 0;
    double averagePoints = 0;        // 0 without games
    int commonRound = 0;             // the round reached most often (the later on a tie), 0 without games
    int questionsMet = 0;            // different questions asked, of QuestionsInAll
    std::array<CategoryShare, 20> categories; // in round order
    std::vector<int> lastPoints;     // the last games' points, the oldest first
    std::vector<GameSummary> gameList; // the newest first
    QStringList players;             // every name that has played, for the choice of one
    QString problem;                 // one line when the history cannot be kept, else empty
};
