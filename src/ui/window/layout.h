#pragma once
// Builds every element of the window from the layout tables, in its place, with its look.
#include "elements.h"

namespace Layout {
// Creates the stage, the panels and all their elements under the window, with their design
// state, and stacks them: panels, picture boxes, the name box and the check box above the
// labels, images and lines of their container, the stage's panels in the order farewell (top),
// intro, info, rules, high score, new game, category panel, and the time bar above its back.
void build(QWidget* window, Elements& ui);

// The welcome texts, chosen at random by start-up.
extern const std::array<QString, 8> WelcomeTexts;
}
