#include "dissolvestyles.h"
#include <cstdint>
#include <vector>

namespace {

void paintCell(DissolveCanvas& canvas, const DissolveGrid& grid, int c, int r)
{
    canvas.fillBox(grid.cell(c, r));
    canvas.LetPendingEventsRun();
}

// Styles 0..3 run both loops over blocks + 1 values: 0 to blocks inclusive.
void rowsTopDown(const DissolveGrid& grid, DissolveCanvas& canvas)
{
    for (int r = 0; r <= grid.blocks(); ++r) {
        for (int c = 0; c <= grid.blocks(); ++c)
            paintCell(canvas, grid, c, r);
        canvas.LetPendingEventsRun();
    }
}

// From row blocks - 1 up to row -1, each row from column -1 on.
void rowsBottomUp(const DissolveGrid& grid, DissolveCanvas& canvas)
{
    for (int r = grid.blocks(); r >= 0; --r) {
        for (int c = 0; c <= grid.blocks(); ++c)
            paintCell(canvas, grid, c - 1, r - 1);
        canvas.LetPendingEventsRun();
    }
}

void columnsLeftToRight(const DissolveGrid& grid, DissolveCanvas& canvas)
{
    for (int c = 0; c <= grid.blocks(); ++c) {
        for (int r = 0; r <= grid.blocks(); ++r)
            paintCell(canvas, grid, c, r);
        canvas.LetPendingEventsRun();
    }
}

// From column blocks - 1 to column -1.
void columnsRightToLeft(const DissolveGrid& grid, DissolveCanvas& canvas)
{
    for (int c = grid.blocks(); c >= 0; --c) {
        for (int r = 0; r <= grid.blocks(); ++r)
            paintCell(canvas, grid, c - 1, r);
        canvas.LetPendingEventsRun();
    }
}

// Random cells, each at most once, until blocks * 10 draws in a row hit painted cells; then one
// box over the whole element covers whatever is left.
void randomCells(const DissolveGrid& grid, DissolveCanvas& canvas, const std::function<double()>& uniform)
{
    const int blocks = grid.blocks();
    std::vector<std::uint8_t> painted((blocks + 1) * (blocks + 1), 0);
    std::int16_t misses = 0;
    for (;;) {
        const int x = static_cast<int>(blocks * uniform());
        const int y = static_cast<int>(blocks * uniform());
        std::uint8_t& cell = painted[y * (blocks + 1) + x];
        if (cell == 0) {
            cell = 1;
            misses = 0;
            paintCell(canvas, grid, x, y);
        } else if (++misses == blocks * 10) {
            break;
        }
    }
    canvas.fillBox(grid.whole());
}

// Centred boxes growing by one cell on every side, with a pause of blocks + 1 passes of the
// event loop before each.
void growingBox(const DissolveGrid& grid, DissolveCanvas& canvas)
{
    for (int k = grid.firstCentredBox(); k >= 0; --k) {
        for (int pass = 0; pass <= grid.blocks(); ++pass)
            canvas.LetPendingEventsRun();
        canvas.fillBox(grid.centredBox(k));
    }
}

} // namespace

void runDissolveStyle(int stil, const DissolveGrid& grid, DissolveCanvas& canvas,
                      const std::function<double()>& uniform)
{
    switch (stil) {
    case 0: rowsTopDown(grid, canvas); break;
    case 1: rowsBottomUp(grid, canvas); break;
    case 2: columnsLeftToRight(grid, canvas); break;
    case 3: columnsRightToLeft(grid, canvas); break;
    case 4: randomCells(grid, canvas, uniform); break;
    case 5: growingBox(grid, canvas); break;
    default: break; // any other style paints nothing
    }
}
