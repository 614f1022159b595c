#pragma once
// The time bar beside the question: a banner over a coloured back. Every tenth of a second it
// shrinks by 13.1 twips, and the back changes colour at 10, 15, 20 and 25 seconds.
#include "elements.h"

class TimeBar {
public:
    static constexpr double Step = 13.1; // twips per tick
    static constexpr double FaceHeight = 3915, BackHeight = 3990;

    explicit TimeBar(PlayScreen& play);
    // Full and green, as at the start of a question.
    void reset();
    // The bar after the given tick of the question's clock (1 to 300).
    void showTick(int tick);
    // Whether the back changes colour at this tick: the time is running out.
    static bool changesColourAt(int tick);

private:
    PlayScreen& play_;
};
