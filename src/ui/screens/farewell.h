#pragma once
// "Ende": the farewell panel, the dissolve of the maker's logo and the end of the program.
#include "elements.h"
#include "random.h"
#include "services.h"
#include <functional>

class Farewell {
public:
    // endProgram ends the program at once with exit status 0; nothing runs after it.
    Farewell(Elements& ui, ScreenSaverFlag& screenSaver, Random& random, std::function<void()> endProgram);
    void ExitClicked();
    void FarewellTick();
    int FarewellStep() const { return farewellStep_; }

private:
    Elements& ui_;
    ScreenSaverFlag& screenSaver_;
    Random& random_;
    std::function<void()> endProgram_;
    int farewellStep_ = 0;
};
