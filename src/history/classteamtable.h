#pragma once
// The teams of a class game in the history file (schema version 5): each team's result and the
// team each player played for. Each call works in the caller's transaction.
#include "classgame.h"
#include <QSqlDatabase>

namespace ClassTeamTable {
// Stores the game's teams and their players (nothing for a game without teams).
bool store(QSqlDatabase& db, qint64 gameId, const ClassGame& game);
// Reads them into `game`, whose players are read already.
bool read(QSqlDatabase& db, ClassGame& game);
bool clear(QSqlDatabase& db);
}
