#include "farewell.h"
#include "panels.h"
#include "screenstate.h"

Farewell::Farewell(Elements& ui, ScreenSaverFlag& screenSaver, Random& random, std::function<void()> endProgram)
    : ui_(ui), screenSaver_(screenSaver), dissolve_(random), endProgram_(std::move(endProgram))
{
    connect(&dissolve_, &BlockDissolve::finished, this, &Farewell::logoDissolved);
}

void Farewell::begin()
{
    screenSaver_.setScreenSaverRunning(false);
    ui_.farewell.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Farewell);
    ui_.timers.farewell->start();
}

// The farewell timer goes on ticking while the logo dissolves; those later ticks only count.
void Farewell::tick()
{
    ticks_ += 1;
    if (ticks_ != 1)
        return;
    dissolve_.start(*ui_.farewell.logo, DissolveStyle::RandomCells, IntroDissolveBlocks);
}

void Farewell::logoDissolved()
{
    ui_.timers.farewell->stop();
    endProgram_(); // nothing is saved: the score file was written when the last game ended
}
