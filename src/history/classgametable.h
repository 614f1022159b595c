#pragma once
// The Klassenquiz's tables in the history file (schema version 5): a class game, its
// rounds with their questions as shown (kept once in `shown`, as a single game's), its players'
// results and each player's answer in each round. They are apart from the single games' tables,
// so a class game counts in no figure of a player, asks no question less often next time,
// moves no box and enters no high-score table. Each call works in the caller's transaction.
#include "classgame.h"
#include "playedgame.h"
#include "questionchoice.h"
#include <QSqlDatabase>
#include <optional>
#include <vector>

namespace ClassGameTable {
// Stores a whole class game; false when it is not whole or could not be stored.
bool store(QSqlDatabase& db, const ClassGame& game);
// A stored class game with every player's answers; none when there is no such game.
std::optional<ClassGame> read(QSqlDatabase& db, qint64 id);
// The class games as the list of games shows them, newest first: all, or those of the chosen
// questions.
std::vector<GameSummary> summaries(QSqlDatabase& db, const QuestionChoice& questions);
// The sets class games were played with.
QStringList playedSets(QSqlDatabase& db);
// Every class game goes, with its players' names and answers.
bool clear(QSqlDatabase& db);
}
