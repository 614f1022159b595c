#pragma once
// "Ende": the farewell panel, the dissolve of the maker's logo and the end of the program.
#include "blockdissolve.h"
#include "elements.h"
#include "random.h"
#include "services.h"
#include <QObject>
#include <functional>

class Farewell : public QObject {
    Q_OBJECT
public:
    // endProgram asks the event loop to end the program with status 0; the window calls
    // QCoreApplication::exit(0), so main() returns and everything is closed in order.
    Farewell(Elements& ui, ScreenSaverFlag& screenSaver, Random& random, std::function<void()> endProgram);
    // The farewell panel shows this long before the logo dissolves.
    static constexpr int TickIntervalMs = 2000;
    // "Ende": the panel shows and the farewell timer starts.
    void begin();
    // Each tick of the farewell timer: the first dissolves the logo, the program ends after it.
    void tick();
    // The ticks of the farewell timer since "Ende".
    int ticks() const { return ticks_; }

private:
    void logoDissolved();

    Elements& ui_;
    ScreenSaverFlag& screenSaver_;
    BlockDissolve dissolve_;
    std::function<void()> endProgram_;
    int ticks_ = 0;
};
