#pragma once
// The six orders in which a block dissolve paints its cells, free of widgets and of time: each
// style writes its boxes, and the pauses between them, as a list of steps that the dissolve then
// plays frame by frame.
#include "dissolvegrid.h"
#include <cstdint>
#include <functional>
#include <vector>

struct DissolveStep {
    // Paint: the box is painted in the drawing colour. Pause: a break in the painting, where the
    // window may show what is painted and handle what the player does.
    enum Kind : std::uint8_t { Paint, Pause };
    Kind kind;
    DissolveBox box; // the box of a Paint step
};

using DissolveSteps = std::vector<DissolveStep>;

// The six styles, each named for the order in which it paints the cells.
namespace DissolveStyle {
enum : int { RowsTopDown, RowsBottomUp, ColumnsLeftToRight, ColumnsRightToLeft, RandomCells, GrowingBox };
}

// The steps of the style (0..5) on the grid; any other style has none. uniform() gives the
// random numbers of style 4, each uniform in [0, 1), all drawn here.
DissolveSteps dissolveSteps(int style, const DissolveGrid& grid, const std::function<double()>& uniform);
