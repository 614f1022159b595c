// Window mode and full screen side by side, on whatever screen the program runs on (the script
// runs it under Xvfb at 3840 x 2160): a clock tick and a hover, each until painted and handed to
// the X server, the block dissolve of an intro picture, the switch to full screen, and the peak
// memory after each mode.
#include "blockdissolve.h"
#include "fullscreen.h"
#include "benchwindow.h"
#include "navigation.h"
#include "roundview.h"
#include "stagescale.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
double ms(const std::function<void()>& f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Everything the event loop has waiting, the repaint included, and the X server's reply.
void paintNow()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The time from a switch to its first frame: the paint that the window's first update or expose
// in the new mode runs, and its hand-over to the X server, which the zero timer waits for.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    // The switch, then the loop until its first frame is out; ms of the first frame.
    double time(const std::function<void()>& toggle)
    {
        done_ = -1;
        armed_ = true;
        clock_.start();
        toggle();
        while (done_ < 0 && clock_.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return done_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool frame = event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose;
        if (armed_ && frame && (watched == window_ || watched == window_->windowHandle()) &&
            window_->windowHandle()->isExposed()) {
            armed_ = false;
            QTimer::singleShot(0, this, [this] { done_ = clock_.nsecsElapsed() / 1e6; });
        }
        return false;
    }

private:
    QWidget* window_;
    QElapsedTimer clock_;
    bool armed_ = false;
    double done_ = -1;
};

struct Results {
    double tick = 0, hover = 0, dissolve = 0;
    int peak = 0;
};

// The picture's panel is shown over the question while the picture dissolves, then hidden.
Results measureMode(Kolibrix& window, Random& random, Frame* panel, PictureBox* picture)
{
    Elements& ui = window.ui;
    Results r;
    // The block dissolve of the maker's logo, 100 x 100 cells, as the intro and farewell run it.
    panel->moveTwips(0, 0);
    panel->show();
    picture->show();
    paintNow();
    BlockDissolve dissolve(random);
    QEventLoop untilDissolved;
    QObject::connect(&dissolve, &BlockDissolve::finished, &untilDissolved, &QEventLoop::quit);
    r.dissolve = ms([&] {
        dissolve.start(*picture, 4, 160);
        untilDissolved.exec();
    });
    panel->hide();
    paintNow();

    // A question: ticks of its clock, and the pointer going from one answer to the next.
    std::vector<double> ticks, hovers;
    for (int i = 0; i < 101; ++i)
        ticks.push_back(ms([&] {
            window.game().tick();
            paintNow();
        }));
    for (int i = 0; i < 101; ++i) {
        Label* field = ui.play.answerFields[i % 4];
        hovers.push_back(ms([&] {
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), field->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(field, &move);
            paintNow();
        }));
    }
    r.tick = median(ticks);
    r.hover = median(hovers);
    r.peak = peakMiB();
    return r;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    BenchWindow bench;
    Kolibrix& window = bench.window;
    window.ui.timers.intro->stop();
    window.showCentred();
    paintNow();
    window.navigation().openNewGame();
    window.rounds().startGame();
    for (int i = 0; i < 3 && !window.game().questionOpen(); ++i)
        window.game().transitionTick();
    window.ui.timers.clock->stop(); // the benchmark ticks the clock itself
    paintNow();

    const Results windowed = measureMode(window, bench.random, window.ui.intro.panel, window.ui.intro.logo);
    std::vector<double> switches, firstFrames;
    FirstFrameWatch watch(&window);
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer whole;
        whole.start();
        firstFrames.push_back(watch.time([&] { window.fullScreen().toggle(); }));
        paintNow();
        switches.push_back(whole.nsecsElapsed() / 1e6);
        window.fullScreen().toggle();
        paintNow();
    }
    window.fullScreen().toggle();
    paintNow();
    window.ui.timers.clock->stop();
    const Results full = measureMode(window, bench.random, window.ui.farewell.panel, window.ui.farewell.logo);

    const QSize screen = window.size();
    std::printf("screen %dx%d, stage scale %.4f\n", screen.width(), screen.height(), StageScale::factor());
    std::printf("%-34s %12s %12s %s\n", "", "window", "full screen", "goal");
    std::printf("%-34s %9.2f ms %9.2f ms %s\n", "clock tick repaint (median of 101)", windowed.tick, full.tick, "<= 8 ms");
    std::printf("%-34s %9.2f ms %9.2f ms %s\n", "hover repaint (median of 101)", windowed.hover, full.hover, "<= 8 ms");
    std::printf("%-34s %9.0f ms %9.0f ms %s\n", "dissolve 100 x 100 of a picture", windowed.dissolve, full.dissolve, "<= 1000 ms");
    std::printf("%-34s %12s %9.1f ms %s\n", "switch to its first frame, first", "", firstFrames.front(), "<= 150 ms");
    std::printf("%-34s %12s %9.1f ms %s\n", "switch to its first frame, median", "", median(firstFrames), "<= 150 ms");
    std::printf("%-34s %12s %9.1f ms\n", "switch, every picture sharp, first", "", switches.front());
    std::printf("%-34s %12s %9.1f ms\n", "switch, every picture sharp, median", "", median(switches));
    std::printf("the five switches, first frame / sharp (ms):");
    for (std::size_t i = 0; i < switches.size(); ++i)
        std::printf(" %.0f/%.0f", firstFrames[i], switches[i]);
    std::printf("\n");
    std::printf("%-34s %9d MiB %8d MiB %s\n", "peak memory (VmHWM) after the mode", windowed.peak, full.peak, "<= 100 MiB");
    return 0;
}
