#pragma once
// "Ende": the farewell panel, the dissolve of the maker's logo and the end of the program.
#include "elements.h"
#include "system/services.h"
#include <functional>

class Farewell {
public:
    Farewell(Elements& ui, ScreenSaverFlag& screenSaver, std::function<void()> endProgram);
    void ExitClicked();
    void FarewellTick();
    int FarewellStep() const { return farewellStep_; }

private:
    Elements& ui_;
    ScreenSaverFlag& screenSaver_;
    std::function<void()> endProgram_;
    int farewellStep_ = 0;
};
