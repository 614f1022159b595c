#pragma once
// Builds what the Klassenquiz adds to the window, hidden, in the look of the other panels:
// "Klassenquiz" on the new-game panel, the lobby, the lines and bars its rounds add to the
// game's board, the question whether to end it, the end with the ranking, and its clock.
#include "elements.h"

namespace ClassLayout {
void build(Elements& ui);
}
