#pragma once
// The grid of a block dissolve: how many cells, how large, and where each box lies. Plain
// arithmetic in the element's scale units (twips), free of widgets so it can be checked alone.
#include <cstdint>

struct DissolveBox {
    double x1, y1, x2, y2; // two opposite corners, from the element's top left corner
    bool operator==(const DissolveBox&) const = default;
};

class DissolveGrid {
public:
    // The grid for an element of that inner size with Blocks cells per row and per column.
    DissolveGrid(double innerWidth, double innerHeight, int blocks);

    // Blocks below 5 become 5, above 100 become 100.
    static std::int16_t clampBlocks(int blocks);
    // The nearest 16-bit integer, halves to the even neighbour (75.75 -> 76, 2.5 -> 2, 3.5 -> 4).
    static std::int16_t roundHalfEven16(double value);

    std::int16_t blocks() const { return blocks_; }
    std::int16_t cellWidth() const { return cellWidth_; }
    std::int16_t cellHeight() const { return cellHeight_; }

    // Cell (c, r): column c, row r; -1 and blocks() lie at or beyond the element's edges.
    DissolveBox cell(int c, int r) const;
    // Style 5's box k: from cell (k, k) to cell (blocks - k, blocks - k), both included.
    DissolveBox centredBox(int k) const;
    // The first k of style 5: blocks / 2, halves to even.
    int firstCentredBox() const { return roundHalfEven16(blocks_ / 2.0); }
    // The whole element, to its inner width and height.
    DissolveBox whole() const { return {0, 0, innerWidth_, innerHeight_}; }

private:
    double innerWidth_, innerHeight_;
    std::int16_t blocks_, cellWidth_, cellHeight_;
};
