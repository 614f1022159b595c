#pragma once
// The question clock: every tick of Timer2 takes the round's decay off the points to win, counts
// a tenth of a second and shrinks the time bar; it colours the bar and ends the question at 30 s.
#include "gamestate.h"
#include "../ui/elements.h"
#include <functional>

class QuestionClock {
public:
    static constexpr double BarStep = 13.1;          // twips per tick
    static constexpr double FaceHeight = 3915, BackHeight = 3990;
    static constexpr int TimeOut = 300;              // ticks

    QuestionClock(Elements& ui, GameState& state, std::function<void()> GameLost);

    void ClockTick();
    void ClockCheck();
    // Sets the clock back to 0 (the end of a question); ClockCheck then does nothing.
    void reset();
    // The bar full and green, as at the start of a question.
    void resetBar();

private:
    Elements& ui_;
    GameState& state_;
    std::function<void()> GameLost_;
};
