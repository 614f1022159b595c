/*
 * Turns an element's size and a block count into whole-number cell sizes; the corners of cells and
 * centred boxes are multiples of these.
 */
#include "dissolvegrid.h"
#include <algorithm>
#include <cmath>
#include <limits>

// blocks_ is declared before the cell sizes, so both divide by the clamped count, which is at
// least 5.
DissolveGrid::DissolveGrid(double innerWidth, double innerHeight, int blocks)
    : innerWidth_(innerWidth), innerHeight_(innerHeight), blocks_(clampBlocks(blocks)),
      cellWidth_(roundHalfEven16(innerWidth / blocks_)), cellHeight_(roundHalfEven16(innerHeight / blocks_))
{
}

std::int16_t DissolveGrid::clampBlocks(int blocks)
{
    return static_cast<std::int16_t>(std::clamp(blocks, 5, 100));
}

std::int16_t DissolveGrid::roundHalfEven16(double value)
{
    double rounded = std::round(value); // halves away from zero ...
    // 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 * round(1.75) = 4.
    if (std::abs(value - std::trunc(value)) == 0.5)
        rounded = 2.0 * std::round(value / 2.0); // ... except exact halves, which go to the even side
    constexpr double lowest = std::numeric_limits<std::int16_t>::min();
    constexpr double highest = std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(std::clamp(rounded, lowest, highest));
}

DissolveBox DissolveGrid::cell(int c, int r) const
{
    return {double(c * cellWidth_), double(r * cellHeight_), double((c + 1) * cellWidth_), double((r + 1) * cellHeight_)};
}

DissolveBox DissolveGrid::centredBox(int k) const
{
    // With 10 blocks, k = 5 spans cell 5 alone, and k = 0 spans cells 0 to 10.
    const int far = blocks_ - k + 1;
    return {double(k * cellWidth_), double(k * cellHeight_), double(far * cellWidth_), double(far * cellHeight_)};
}
