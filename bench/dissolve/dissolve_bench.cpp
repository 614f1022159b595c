// How long the intro's random dissolve (style 4, 100 x 100 cells) takes on Picture3 of the shown
// window, frame by frame on its timer with the real event loop running between the frames, and
// how many cells it paints.
#include "blockdissolve.h"
#include "benchwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
// Counts the repaints of an element: how often the player sees the dissolve move on.
struct PaintCount : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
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
    PictureBox& logo = *window.ui.intro.logo;
    BlockDissolve dissolve(random);
    PaintCount repaints;
    logo.installEventFilter(&repaints);
    double worst = 0;
    for (int run = 1; run <= runs; ++run) {
        Random replay = random; // the same numbers, to count what the dissolve painted
        QEventLoop untilDissolved;
        QObject::connect(&dissolve, &BlockDissolve::finished, &untilDissolved, &QEventLoop::quit);
        repaints.paints = 0;
        QElapsedTimer timer;
        timer.start();
        dissolve.start(logo, 4, 160);
        untilDissolved.exec();
        const double seconds = timer.nsecsElapsed() / 1e9;
        worst = std::max(worst, seconds);

        const DissolveGrid grid(logo.scaleWidth(), logo.scaleHeight(), 160);
        const DissolveSteps steps = dissolveSteps(4, grid, [&replay] { return replay.uniform(); });
        const auto cells = std::count_if(steps.begin(), steps.end(), [](const DissolveStep& s) { return s.kind == DissolveStep::Paint; }) - 1;
        std::printf("run %d: %.3f s, %ld cells painted + the final box, shown in %d repaints\n",
                    run, seconds, long(cells), repaints.paints);
    }
    std::printf("slowest run: %.3f s (limit 1 s)\n", worst);
    return worst <= 1.0 ? 0 : 1;
}
