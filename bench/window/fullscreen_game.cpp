// A player's game at full screen, for its peak memory: the window starts as the program starts
// it, F8 goes in during the intro's first picture, the intro runs to its end in real time, then a
// whole game is played, every answer right, the pauses between rounds stepped through rather than
// waited for. Run on a 3840 x 2160 screen by run_fullscreen_benchmark.sh.
#include "benchwindow.h"
#include "navigation.h"
#include "roundview.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <cstdio>

namespace {
// Runs the event loop, timers and painting included, for that long or until done() holds.
void runFor(int ms, const std::function<bool()>& done = [] { return false; })
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms && !done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchWindow bench;
    Kolibrix& window = bench.window;
    window.showCentred();
    runFor(1500);
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &f8);
    runFor(20000, [&] { return !window.ui.intro.panel->isVisible(); });
    const int afterIntro = peakMiB();

    window.navigation().openNewGame();
    window.rounds().startGame();
    int rounds = 0;
    while (window.game().phase() != Game::Phase::Over) {
        for (int i = 0; i < 5 && !window.game().questionOpen(); ++i) {
            window.game().transitionTick();
            runFor(50);
        }
        if (!window.game().questionOpen())
            break;
        window.ui.play.answerFields[0]->click(); // answer A is always the right one
        runFor(50);
        ++rounds;
    }
    runFor(500);
    std::printf("screen %dx%d; F8 during the intro, the intro, then %d rounds played at full screen\n",
                window.width(), window.height(), rounds);
    std::printf("%-34s %9d MiB\n", "peak memory (VmHWM) after intro", afterIntro);
    std::printf("%-34s %9d MiB %s\n", "peak memory (VmHWM) after the game", peakMiB(), "<= 100 MiB");
    return 0;
}
