// How long the intro's random dissolve (style 4, 100 x 100 cells) takes on Picture3 of the shown
// window, with the real event loop running after every cell, and how many cells it paints.
#include "dissolve.h"
#include "dissolvestyles.h"
#include "benchwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace {
// Counts the boxes of a dissolve without painting, for a replay with the same random numbers.
struct CountingCanvas : DissolveCanvas {
    void fillBox(const DissolveBox&) override { ++boxes; }
    void LetPendingEventsRun() override { ++passes; }
    int boxes = 0, passes = 0;
};

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    BenchWindow bench(20240611);
    Kolibrix& window = bench.window;
    Random& random = bench.random;
    window.ui.timers.intro->stop(); // the benchmark dissolves by itself
    window.showCentred();
    runEventLoopFor(500); // shown and painted once

    std::printf("style-4 dissolve of Picture3 (7575 x 3495 twips, Blocks 160 -> 100 x 100 cells), "
                "platform %s\n", qPrintable(QGuiApplication::platformName()));
    double worst = 0;
    for (int run = 1; run <= runs; ++run) {
        Random replay = random; // the same numbers, to count what the dissolve painted
        QElapsedTimer timer;
        timer.start();
        Ausblenden(*window.ui.intro.logo, 4, 160, random);
        const double seconds = timer.nsecsElapsed() / 1e9;
        worst = std::max(worst, seconds);

        CountingCanvas counted;
        const DissolveGrid grid(window.ui.intro.logo->scaleWidth(), window.ui.intro.logo->scaleHeight(), 160);
        runDissolveStyle(4, grid, counted, [&replay] { return replay.uniform(); });
        std::printf("run %d: %.3f s, %d cells painted one by one (%d passes of the event loop) "
                    "+ the final box, %.1f us per cell\n",
                    run, seconds, counted.boxes - 1, counted.passes, seconds * 1e6 / (counted.boxes - 1));
    }
    std::printf("slowest run: %.3f s (limit 1 s)\n", worst);
    return worst <= 1.0 ? 0 : 1;
}
