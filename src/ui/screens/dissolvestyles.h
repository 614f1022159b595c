#pragma once
// The six orders in which a block dissolve paints its cells, free of widgets: they paint through
// a small canvas that the picture element (or a test's recorder) stands behind.
#include "dissolvegrid.h"
#include <functional>

class DissolveCanvas {
public:
    virtual ~DissolveCanvas() = default;
    // Paints the filled box in the drawing colour.
    virtual void fillBox(const DissolveBox& box) = 0;
    // Lets the waiting events run once: the dissolve yields here.
    virtual void LetPendingEventsRun() = 0;
};

// Runs style stil (0..5) on the grid; any other style paints nothing. uniform() gives the
// random numbers of style 4, each uniform in [0, 1).
void runDissolveStyle(int stil, const DissolveGrid& grid, DissolveCanvas& canvas,
                      const std::function<double()>& uniform);
