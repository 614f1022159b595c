#pragma once
// Points in whole tenths: shown by the locale's rules, rounded to whole points halves to even.
#include <QString>
#include <cstdint>

namespace Tenths {
// 600 -> "60", 599 -> "59,9" (German locale), 12345 -> "1234,5"; never digit grouping.
QString display(int tenths);
// Rounded to the nearest whole point, a remainder of exactly five tenths to the even neighbour.
std::int16_t roundToPoints(int tenths);
}
