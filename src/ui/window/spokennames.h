#pragma once
// What a screen reader says beside the words on screen; the texts and the buttons' words are
// read as they are shown.
#include "elements.h"

void giveSpokenNames(Elements& ui);
