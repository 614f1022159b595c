#pragma once
// Builds the question whether a class room kept from before goes on, hidden, over the welcome
// screen, in the look of the game's other questions.
#include "elements.h"

namespace ClassResumeLayout {
void build(Elements& ui);
}
