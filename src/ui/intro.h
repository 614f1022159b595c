#pragma once
// The intro: four pictures in 14 seconds on Timer4, the first three dissolving into the next.
#include "elements.h"

class Intro {
public:
    explicit Intro(Elements& ui);
    void IntroTick();
    void IntroStepChanged();
    int IntroStep() const { return introStep_; }

private:
    Elements& ui_;
    int introStep_ = 0;
};
