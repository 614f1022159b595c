#pragma once
// The figures the statistics screen shows, computed from the history in one go: for all games,
// or for those of one name that has played, and of all questions, Kolibrix's own or one set's.
// Plain data; the screen draws it.
#include "playedgame.h"
#include "questionchoice.h"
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
    static constexpr int QuestionsInAll = 400; // Kolibrix's own; a set's number its reader knows

    // For `player`, or for everyone when it is empty, and the games of the chosen questions; the
    // points of the last `lastGames` of them.
    static HistoryStatistics compute(GameHistory& history, const QString& player = QString(), int lastGames = 20,
                                     const QuestionChoice& questions = {});

    QString player;                  // the name the figures are for, empty for all
    QuestionChoice questions;        // the questions the figures are for
    int games = 0;
    int won = 0;
    int bestPoints = 0;
    double averagePoints = 0;        // 0 without games
    int commonRound = 0;             // the round reached most often (the later on a tie), 0 without games
    // Different questions asked within the choice: Kolibrix's by number, a set's by text; for
    // all questions both. The caller knows of how many (QuestionsInAll for Kolibrix's own).
    int questionsMet = 0;
    std::array<CategoryShare, 20> categories; // in round order
    std::vector<int> lastPoints;     // the last games' points, the oldest first
    std::vector<GameSummary> gameList; // the newest first
    QStringList players;             // every name that has played, for the choice of one
    QStringList sets;                // every set played with, for the choice of one
    QString problem;                 // one line when the history cannot be kept, else empty
};
