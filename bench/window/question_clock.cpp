// The question clock with the real event loop: how long 50 ticks of Timer2 take, and how much
// of a core the game uses while a question runs.
#include "benchwindow.h"
#include "roundview.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <ctime>

namespace {
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchWindow bench;
    Kolibrix& window = bench.window;
    window.ui.timers.intro->stop();
    window.ui.intro.panel->hide();
    window.showCentred();
    window.ui.newGame.soundBox->setChecked(true);
    window.rounds().startGame();
    window.game().transitionTick(); // the question is shown, Timer2 runs

    QElapsedTimer wall;
    int ticks = 0;
    double fiftyTicks = 0, cpuAtStart = 0;
    wall.start();
    cpuAtStart = cpuSeconds();
    QObject::connect(window.ui.timers.clock, &QTimer::timeout, [&] {
        ++ticks;
        if (ticks == 50)
            fiftyTicks = wall.nsecsElapsed() / 1e9;
        if (ticks == 200) {
            const double elapsed = wall.nsecsElapsed() / 1e9;
            const double cpu = cpuSeconds() - cpuAtStart;
            std::printf("50 ticks of Timer2: %.3f s (goal 5.000 s +- 1 %%)\n", fiftyTicks);
            std::printf("clock after 200 ticks: %d tenths, wall %.3f s\n", window.game().ticks(), elapsed);
            std::printf("CPU while a question runs: %.2f %% of one core (goal <= 2 %%)\n", 100.0 * cpu / elapsed);
            QCoreApplication::exit(0);
        }
    });
    return app.exec();
}
