// A player's game at full screen, for its peak memory: the window starts as the program starts
// it, F8 goes in during the intro's first picture, the intro runs to its end in real time, then a
// whole game is played, every answer right, the pauses between rounds stepped through rather than
// waited for. Run on a 3840 x 2160 screen by run_fullscreen_benchmark.sh.
#include "kolibrix.h"
#include "navigation.h"
#include "roundview.h"
#include "system/services.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <cstdio>

namespace {
struct Quiet : CuePlayer, LinkOpener, ScreenSaverFlag {
    void PlayCue(const QString&) override {}
    qint32 StartURL(const QString&) override { return 42; }
    void SetScreenSaverRunning(bool) override {}
};

int peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toInt() / 1024;
    return -1;
}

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
    Quiet quiet;
    Services services{quiet, quiet, quiet};
    Random random = Random::seededFromClock();
    QTemporaryDir dir;
    Kolibrix window(services, random, dir.filePath(QStringLiteral("VKKolibrix.vkx")));
    window.showCentred();
    runFor(1500);
    QKeyEvent f8(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &f8);
    runFor(20000, [&] { return !window.ui.intro.panel->isVisible(); });
    const int afterIntro = peakMiB();

    window.navigation().StartClicked();
    window.rounds().StartGame();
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
