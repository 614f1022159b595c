#pragma once
// Builds the parts of a Schätzfrage on the board, hidden: the number's box where the top left
// answer stands, its unit beside it, and the line under them.
#include "elements.h"

namespace EstimateLayout {
void build(Elements& ui);
}
