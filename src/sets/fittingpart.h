#pragma once
// How much of a text that is too long for its field would fit: the fault then tells the player
// how many characters go in and where the field ends, not only that it is too long.
#include "setfield.h"
#include <QString>

namespace FittingPart {
// The longest beginning of the text, in whole characters, that is at most `bound` characters
// long and fits the field; without a fit test only the bound counts.
qsizetype length(SetField field, QStringView text, qsizetype bound, const FitTest& fits);
// ": es passen etwa 18 Zeichen, „Augsburg und Regen…“", what the fault adds to "zu lang für …".
QString told(SetField field, QStringView text, qsizetype bound, const FitTest& fits);
}
