#pragma once
// The fixed table of the twenty rounds.
#include <QString>
#include <array>

struct RoundRow {
    const char* Category;   // the category's name, as shown
    int StartPoints;        // tenths of a point
    int DecayTenths;        // taken off per clock tick
    const char* MaxPointsText;
    int FirstQuestion, LastQuestion;
};

namespace RoundTable {
constexpr int Rounds = 20;
// The row of a round, 1 to 20.
const RoundRow& row(int round);
QString category(int round);
// Draws the round's question number uniformly from its block, with u uniform in [0, 1).
int drawQuestion(int round, double u);
}
