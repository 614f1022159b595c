#pragma once
// The class game's results for the teacher: a CSV a spreadsheet opens, one line a player with
// the name, the points, the right answers and for each round the question, the answer given,
// whether it was right, its points and its seconds. Numbers have one decimal mark, the comma, as
// a German spreadsheet reads a file separated by semicolons ("4978,2", "3,3"), whatever the
// computer's own language. No cell of it is ever run as a formula: one that begins like one
// (= + - @, a tab or a return) starts with an apostrophe.
#include "roomtypes.h"
#include <QByteArray>
#include <QDate>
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
// Tenths as the file writes them: "4978,2", "0,0".
QString number(int tenths);
// The name the file is offered under: "Klassenquiz Klasse7b 2027-01-04.csv" for the set
// "Klasse7b", "Klassenquiz Kolibrix 2027-01-04.csv" for Kolibrix's own questions.
QString fileName(const QString& questionSet, const QDate& day);
}
