#pragma once
// The intro: four pictures in 14 seconds on Timer4, the first three dissolving into the next.
#include "elements.h"
#include "random.h"
#include <deque>

class Intro {
public:
    Intro(Elements& ui, Random& random);
    void IntroTick();
    void IntroStepChanged();
    int IntroStep() const { return introStep_; }

private:
    void runStep(int step);

    Elements& ui_;
    Random& random_;
    int introStep_ = 0;
    // Timer4 keeps ticking while a dissolve lets events run. A step that comes due then waits
    // here and runs once the dissolve before it has ended: each picture dissolves completely
    // before the next one shows, and the panel goes only when no dissolve runs on it.
    std::deque<int> waitingSteps_;
    bool stepRunning_ = false;
};
