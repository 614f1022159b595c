#pragma once
// Builds the editor of a set, hidden, in the look of the other panels, and the class game's
// "Als Fragenset speichern" on the Rückblick.
#include "elements.h"

namespace EditorLayout {
void build(Elements& ui);
}
