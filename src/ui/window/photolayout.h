#pragma once
// Builds the board's places for a question's own picture, hidden: between rounds where the
// category's card stands, larger than it; during the question under its text; and what decodes
// and places them.
#include "elements.h"

namespace PhotoLayout {
void build(Elements& ui);
// The lobby's "Bilder auf den Handys", once the lobby is built.
void buildPhonesChoice(Elements& ui);
}
