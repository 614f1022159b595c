#pragma once
// The class game's results for the teacher: a CSV a spreadsheet opens, one line a player with
// the name, the points, the right answers and for each round the answer and its seconds. No
// cell of it is ever run as a formula: one that begins like one (= + - @, a tab or a return)
// starts with an apostrophe.
#include "roomtypes.h"
#include <QByteArray>
#include <QString>
#include <vector>

namespace ClassResults {
// UTF-8 with a byte order mark, semicolons between the cells (as German spreadsheets expect),
// every cell in quotes; the players in the order of the ranking.
QByteArray csv(const std::vector<ClassQuestion>& rounds, const std::vector<RoomPlayer>& players);
// Writes it whole or not at all; false with `error` set, in German, when it could not be written.
bool save(const QString& path, const QByteArray& csv, QString* error);
// A cell's text as the file holds it: quoted, and never a formula.
QByteArray cell(const QString& text);
}
