#pragma once
// The intro: four pictures in 14 seconds on the intro timer, the first three dissolving into the
// next, then the panel goes and uncovers the welcome screen.
#include "blockdissolve.h"
#include "elements.h"
#include "random.h"
#include <QElapsedTimer>
#include <QObject>
#include <deque>

class Intro : public QObject {
    Q_OBJECT
public:
    Intro(Elements& ui, Random& random);
    // The intro's steps are counted in seconds.
    static constexpr int TickIntervalMs = 1000;
    // The intro's clock starts and the intro timer runs, from the creation of the window.
    void start();
    // Each tick of the intro timer: the intro counts up to the seconds since the start.
    void tick();
    // One second more, and the step of that second, if it has one.
    void step();
    // The seconds counted so far.
    int second() const { return second_; }
    // A picture is dissolving into the next.
    bool isDissolving() const { return dissolve_.isRunning(); }

private:
    void runWaitingSteps();
    void pictureDissolved();
    void endIntro();

    Elements& ui_;
    BlockDissolve dissolve_;
    int second_ = 0;
    // A step that comes due while a picture dissolves waits here for the end of that dissolve:
    // each picture dissolves completely before the next one shows, and the panel goes only
    // when no dissolve runs on it. Steps that pile up run in their order.
    std::deque<std::size_t> waitingSteps_; // rows of the step table
    PictureBox *dissolving_ = nullptr, *following_ = nullptr;
    // The steps count the seconds from the start, not the ticks: ticks that come late or not at
    // all while the display is slow would push every later step back.
    QElapsedTimer clock_;
};
