/*
 * Holds the rounds' data in playing order and answers look-ups by round number, including the draw
 * of a question.
 */
#include "roundtable.h"

namespace {
const std::array<RoundRow, RoundTable::Rounds> Rows = {{
    {"Film", 600, 1, "60 Punkte", 1, 20},
    {"Musik", 600, 1, "60 Punkte", 21, 40},
    {"Geschichte", 600, 1, "60 Punkte", 41, 60},
    {"Fußball", 600, 1, "60 Punkte", 61, 80},
    {"Biologie", 600, 1, "60 Punkte", 81, 100},
    {"Fun", 1000, 2, "100 Punkte", 101, 120},
    {"Computer", 1000, 2, "100 Punkte", 121, 140},
    {"Führerschein", 1000, 2, "100 Punkte", 141, 160},
    {"Geografie", 1000, 2, "100 Punkte", 161, 180},
    {"Religion", 1000, 2, "100 Punkte", 181, 200},
    {"Der Mensch", 2000, 3, "200 Punkte", 201, 220},
    {"Formel 1", 2000, 3, "200 Punkte", 221, 240},
    {"USA", 2000, 3, "200 Punkte", 241, 260},
    {"Internet", 2000, 3, "200 Punkte", 261, 280},
    {"Physik", 2000, 3, "200 Punkte", 281, 300},
    {"Astronomie", 5000, 5, "500 Punkte", 301, 320},
    {"Chemie", 5000, 5, "500 Punkte", 321, 340},
    {"Politik", 5000, 5, "500 Punkte", 341, 360},
    {"Sport", 5000, 5, "500 Punkte", 361, 380},
    {"???", 10000, 10, "1000 Punkte", 381, 400},
}};
}

namespace RoundTable {

// Round 1 is index 0; at() throws std::out_of_range for round 0 or 21 instead of reading outside
// the table.
const RoundRow& row(int round) { return Rows.at(static_cast<std::size_t>(round - 1)); }

QString category(int round) { return QString::fromUtf8(row(round).Category); }

// The cast cuts 20 * u to 0 to 19: in round 3, u = 0.5 gives 41 + 10 = 51. The 20 is the length of
// each block in Rows, so a block of another length needs a change here too.
int drawQuestion(int round, double u) { return row(round).FirstQuestion + static_cast<int>(20 * u); }

} // namespace RoundTable
