#pragma once
// The questions' boxes in the history file: a row for every question that has been asked, keyed
// as QuestionKey keys it (Kolibrix's own with an empty set and text). Each call works inside
// the caller's transaction, so a game and its boxes go in together or not at all.
#include "questionboxes.h"
#include "roundrecord.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <optional>
#include <vector>

namespace BoxTable {
// Fills the boxes afresh from the stored games' rounds, the first game first.
QSqlError rebuild(QSqlDatabase& db);
// Moves the box of each round's question for its answer, in round order.
bool answerRounds(QSqlDatabase& db, const std::vector<RoundRecord>& rounds);
// Moves one question's box for one answer.
bool answer(QSqlDatabase& db, const QuestionKey& key, bool right);
// Every box; none when the file could not be read.
std::optional<QuestionBoxes> load(QSqlDatabase& db);
// Every box goes back to 0.
bool clear(QSqlDatabase& db);
}
