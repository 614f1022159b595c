#pragma once
// Builds what "Üben" adds to the window, hidden: its button and the boxes' figures on the
// statistics panel, the panel that chooses what to practise, and the practice's own parts on the
// stage beside the game's board (where it stands, the right answer, "Weiter", the end's line).
#include "elements.h"

namespace PracticeLayout {
void build(Elements& ui);
}
