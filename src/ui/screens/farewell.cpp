#include "farewell.h"
#include "dissolve.h"
#include "panels.h"
#include "screenstate.h"

Farewell::Farewell(Elements& ui, ScreenSaverFlag& screenSaver, Random& random, std::function<void()> endProgram)
    : ui_(ui), screenSaver_(screenSaver), random_(random), endProgram_(std::move(endProgram))
{
}

void Farewell::ExitClicked()
{
    screenSaver_.setScreenSaverRunning(false);
    ui_.farewell.panel->moveTwips(0, Panels::Top);
    ui_.screens->show(Screen::Farewell);
    ui_.timers.farewell->start();
}

// The farewell timer goes on ticking while the logo dissolves; those later ticks only count.
void Farewell::FarewellTick()
{
    farewellStep_ += 1;
    if (farewellStep_ != 1)
        return;
    Ausblenden(*ui_.farewell.logo, 4, 160, random_);
    endProgram_(); // nothing is saved: the score file was written when the last game ended
}
