#pragma once
// The intro: four pictures in 14 seconds on the intro timer, the first three dissolving into the next.
#include "elements.h"
#include "random.h"
#include <QElapsedTimer>
#include <QTimer>
#include <deque>

class Intro {
public:
    Intro(Elements& ui, Random& random);
    // The intro's clock starts and the intro timer runs, from the creation of the window.
    void Start();
    // Each tick of the intro timer: IntroStep catches up with the seconds since the start.
    void IntroTimerTicked();
    void IntroTick();
    void IntroStepChanged();
    int IntroStep() const { return introStep_; }

private:
    void stepsDueNow();
    void runStep(int step);

    Elements& ui_;
    Random& random_;
    int introStep_ = 0;
    // The intro timer keeps ticking while a dissolve lets events run. A step that comes due then waits
    // here and runs once the dissolve before it has ended: each picture dissolves completely
    // before the next one shows, and the panel goes only when no dissolve runs on it.
    std::deque<int> waitingSteps_;
    bool stepRunning_ = false;
    // The steps count the seconds from the start, not the ticks: ticks that come late or not at
    // all while the display is slow would push every later step back.
    QElapsedTimer clock_;
    QTimer stepsDue_; // runs the steps due outside the intro timer's own tick
};
