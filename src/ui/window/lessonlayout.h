#pragma once
// Builds the lobby's choices of the lesson under the list of names, hidden until the lobby shows.
#include "elements.h"

namespace LessonLayout {
void build(Elements& ui);
}
