#include "farewell.h"
#include "dissolve.h"

Farewell::Farewell(Elements& ui, ScreenSaverFlag& screenSaver, Random& random, std::function<void()> endProgram)
    : ui_(ui), screenSaver_(screenSaver), random_(random), endProgram_(std::move(endProgram))
{
}

void Farewell::ExitClicked()
{
    screenSaver_.SetScreenSaverRunning(false);
    ui_.Image38->hide();
    ui_.Frame8->Move(0, 1680);
    ui_.Frame8->show();
    ui_.Timer5->start();
}

// Timer5 goes on ticking while the logo dissolves; those later ticks only count.
void Farewell::FarewellTick()
{
    farewellStep_ += 1;
    if (farewellStep_ != 1)
        return;
    Ausblenden(*ui_.Picture7, 4, 160, random_);
    endProgram_(); // nothing is saved: the score file was written when the last game ended
}
