#pragma once
// The window's sizes, in twips: as it opens, and after a return from full screen (the form came
// back a little larger than it opened). Full screen enlarges the opening size as a whole.
#include "units.h"
#include <QSize>

namespace WindowSizes {

inline constexpr double OpeningWidth = 9465, OpeningHeight = 6855;
inline constexpr double ReturnWidth = 9510, ReturnHeight = 6885;

// The opening size in pixels at factor 1 (631 x 457): what full screen enlarges to fit the screen.
inline QSize stagePixels() { return {twipsToPixels(OpeningWidth), twipsToPixels(OpeningHeight)}; }

} // namespace WindowSizes
