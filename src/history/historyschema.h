#pragma once
// The tables of the history file and the way from each older version of them to the current
// one. The file's version is its PRAGMA user_version: 0 for a file with nothing of ours in it.
#include <QSqlDatabase>
#include <QSqlError>

namespace HistorySchema {
// The version this game writes. A file with a higher one comes from a newer game: it is read,
// never written.
constexpr int Version = 5;

// The file's version, or -1 when it cannot be read.
int versionOf(QSqlDatabase& db);
// Brings the file from its version up to Version, step by step, in the caller's transaction.
// The error of the step that failed (the caller rolls back), or no error.
QSqlError migrate(QSqlDatabase& db, int from);
}
