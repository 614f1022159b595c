#pragma once
// Builds the statistics panel and what it holds, hidden, in the look of the other panels, and
// the "Statistik" button on the high-score panel that opens it.
#include "elements.h"

namespace StatisticsLayout {
void build(Elements& ui);
}
