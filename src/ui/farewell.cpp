#include "farewell.h"

Farewell::Farewell(Elements& ui, ScreenSaverFlag& screenSaver, std::function<void()> endProgram)
    : ui_(ui), screenSaver_(screenSaver), endProgram_(std::move(endProgram))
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

void Farewell::FarewellTick()
{
    farewellStep_ += 1;
    if (farewellStep_ != 1)
        return;
    endProgram_();
}
