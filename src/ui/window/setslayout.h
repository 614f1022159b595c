#pragma once
// Builds what the players' own questions add to the window, hidden, in the look of the other
// panels: the choice of questions and "Eigene Fragen" on the new-game panel, the panel
// "Eigene Fragen" itself, the neutral card of a set's category, the line on the high-score panel
// that says whose table it is, and the choice of questions on the statistics panel.
#include "elements.h"

namespace SetsLayout {
void build(Elements& ui);
}
