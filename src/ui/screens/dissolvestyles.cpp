#include "dissolvestyles.h"

namespace {

// Collects the steps of one style.
class StepList {
public:
    explicit StepList(const DissolveGrid& grid) : grid_(grid) {}
    void paint(const DissolveBox& box) { steps_.push_back({DissolveStep::Paint, box}); }
    void pause() { steps_.push_back({DissolveStep::Pause, {}}); }
    // A cell is painted and followed by a pause, so each one can reach the screen.
    void paintCell(int c, int r)
    {
        paint(grid_.cell(c, r));
        pause();
    }
    const DissolveGrid& grid() const { return grid_; }
    DissolveSteps take() { return std::move(steps_); }

private:
    const DissolveGrid& grid_;
    DissolveSteps steps_;
};

// Styles 0..3 run both loops over blocks + 1 values: 0 to blocks inclusive.
void rowsTopDown(StepList& s)
{
    for (int r = 0; r <= s.grid().blocks(); ++r) {
        for (int c = 0; c <= s.grid().blocks(); ++c)
            s.paintCell(c, r);
        s.pause();
    }
}

// From row blocks - 1 up to row -1, each row from column -1 on.
void rowsBottomUp(StepList& s)
{
    for (int r = s.grid().blocks(); r >= 0; --r) {
        for (int c = 0; c <= s.grid().blocks(); ++c)
            s.paintCell(c - 1, r - 1);
        s.pause();
    }
}

void columnsLeftToRight(StepList& s)
{
    for (int c = 0; c <= s.grid().blocks(); ++c) {
        for (int r = 0; r <= s.grid().blocks(); ++r)
            s.paintCell(c, r);
        s.pause();
    }
}

// From column blocks - 1 to column -1.
void columnsRightToLeft(StepList& s)
{
    for (int c = s.grid().blocks(); c >= 0; --c) {
        for (int r = 0; r <= s.grid().blocks(); ++r)
            s.paintCell(c - 1, r);
        s.pause();
    }
}

// Random cells, each at most once, until blocks * 10 draws in a row hit painted cells; then one
// box over the whole element covers whatever is left.
void randomCells(StepList& s, const std::function<double()>& uniform)
{
    const int blocks = s.grid().blocks();
    std::vector<std::uint8_t> painted((blocks + 1) * (blocks + 1), 0);
    std::int16_t misses = 0;
    for (;;) {
        const int x = static_cast<int>(blocks * uniform());
        const int y = static_cast<int>(blocks * uniform());
        std::uint8_t& cell = painted[y * (blocks + 1) + x];
        if (cell == 0) {
            cell = 1;
            misses = 0;
            s.paintCell(x, y);
        } else if (++misses == blocks * 10) {
            break;
        }
    }
    s.paint(s.grid().whole());
}

// Centred boxes growing by one cell on every side, each after a wait of blocks + 1 pauses.
void growingBox(StepList& s)
{
    for (int k = s.grid().firstCentredBox(); k >= 0; --k) {
        for (int pass = 0; pass <= s.grid().blocks(); ++pass)
            s.pause();
        s.paint(s.grid().centredBox(k));
    }
}

} // namespace

DissolveSteps dissolveSteps(int style, const DissolveGrid& grid, const std::function<double()>& uniform)
{
    StepList steps(grid);
    switch (style) {
    case DissolveStyle::RowsTopDown: rowsTopDown(steps); break;
    case DissolveStyle::RowsBottomUp: rowsBottomUp(steps); break;
    case DissolveStyle::ColumnsLeftToRight: columnsLeftToRight(steps); break;
    case DissolveStyle::ColumnsRightToLeft: columnsRightToLeft(steps); break;
    case DissolveStyle::RandomCells: randomCells(steps, uniform); break;
    case DissolveStyle::GrowingBox: growingBox(steps); break;
    default: break; // any other style paints nothing
    }
    return steps.take();
}
