// An assembly hall in the game's window: 300 phones (a process of their own) join the lobby of
// the real window, and in round 1 all of them answer 1.55 s after the question reached them, so
// within one tenth of each other; ten are 150 ms away each way (a delaying relay on loopback).
//   bench_class_hall [phones, 300] [delayed, 10]
// Reported: how long after it was sent each answer was judged (the k-th judged after the k-th
// sent, CLOCK_MONOTONIC in both processes; a delayed phone's once the relay sent it on), how long the window's class clock tick took and how
// late its 100 ms timer fired while they came in, the tenths the delayed phones and the others
// counted at, and the window's peak memory.
// The phones' process: bench_class_hall phones <port> <code> <count> <delayed>
#include "bankquestions.h"
#include "benchwindow.h"
#include "classview.h"
#include "screenstate.h"
#include "delayproxy.h"
#include "screenphone.h"
#include <QApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

int phones(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int port = args.value(2).toInt(), count = args.value(4).toInt(), delayed = args.value(5).toInt();
    DelayProxy proxy(port, 150);
    std::vector<std::unique_ptr<ScreenPhone>> all;
    for (int i = 0; i < count; ++i) {
        all.push_back(std::make_unique<ScreenPhone>(i < delayed ? proxy.port() : port, ScreenPhone::Habits{1550}));
        all.back()->joinWhenOpen(args.value(3), QStringLiteral("Kind %1").arg(i));
        // A delayed phone's answer is sent on to the room when the relay lets it go.
        const qint64 held = i < delayed ? 150000 : 0;
        all.back()->answerSent = [held] {
            std::printf("sent %lld\n", static_cast<long long>(monotonicUs() + held));
            std::fflush(stdout);
        };
    }
    return app.exec();
}

void waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The window's class clock, timed: its tick as the window runs it, and how late it fires.
struct TimedClock {
    QElapsedTimer sinceTick;
    qint64 worstLateUs = 0, worstTickUs = 0;
    void wire(Kolibrix& window)
    {
        QTimer* timer = window.ui.timers.classClock;
        QObject::disconnect(timer, &QTimer::timeout, &window.classView(), nullptr);
        QObject::connect(timer, &QTimer::timeout, [this, &window] {
            if (sinceTick.isValid())
                worstLateUs = std::max(worstLateUs, sinceTick.nsecsElapsed() / 1000 - 100000);
            sinceTick.restart();
            QElapsedTimer tick;
            tick.start();
            window.classView().clockTick();
            worstTickUs = std::max(worstTickUs, tick.nsecsElapsed() / 1000);
        });
    }
};

qint64 worstJudged(QProcess& phoneProcess, const std::vector<qint64>& judged)
{
    std::vector<qint64> sent;
    for (const QByteArray& line : phoneProcess.readAllStandardOutput().split('\n'))
        if (line.startsWith("sent "))
            sent.push_back(line.mid(5).toLongLong());
    std::sort(sent.begin(), sent.end());
    qint64 worst = 0;
    for (std::size_t i = 0; i < std::min(sent.size(), judged.size()); ++i)
        worst = std::max(worst, judged[i] - sent[i]);
    return worst;
}

std::pair<int, int> tenthsOf(const ClassRoom& room, bool delayedOnes, int delayed)
{
    int fewest = 1 << 20, most = -1;
    for (const RoomPlayer& p : room.players()) {
        if ((p.name.mid(5).toInt() < delayed) != delayedOnes || !p.rounds[0].chosen)
            continue;
        fewest = std::min(fewest, p.rounds[0].tenths);
        most = std::max(most, p.rounds[0].tenths);
    }
    return {fewest, most};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && QByteArray(argv[1]) == "phones")
        return phones(argc, argv);
    QApplication app(argc, argv);
    const int count = argc > 1 ? std::min(QByteArray(argv[1]).toInt(), RoomLimits::MaxPlayers) : 300;
    const int delayed = argc > 2 ? QByteArray(argv[2]).toInt() : 10;
    BenchWindow bench(7);
    Kolibrix& window = bench.window;
    window.ui.timers.intro->stop();
    window.ui.intro.panel->hide();
    window.showCentred();
    window.ui.screens->close(Screen::Intro);
    window.ui.screens->show(Screen::NewGame); // "Start", whose panel has "Klassenquiz"
    window.classView().open(std::make_unique<BankQuestions>());
    if (!window.classRoom().isOpen()) {
        std::printf("the room did not open (screen %d)\n", int(window.ui.screens->current()));
        return 1;
    }
    ClassRoom& room = window.classRoom();
    TimedClock clock;
    clock.wire(window);
    std::vector<qint64> judged;
    QObject::connect(&room, &ClassRoom::answeredCountChanged, [&](int answered, int) {
        if (answered > int(judged.size()))
            judged.push_back(monotonicUs());
    });
    QProcess phoneProcess;
    phoneProcess.start(QCoreApplication::applicationFilePath(), {"phones", QString::number(room.port()), room.roomCode(),
                                                               QString::number(count), QString::number(delayed)});
    waitFor([&] { return int(room.players().size()) >= count; }, 60000);
    waitFor([] { return false; }, 4500); // three pings or more each
    window.classView().start();
    waitFor([&] { return room.phase() != ClassRoom::Phase::Asking; }, 10000);
    waitFor([] { return false; }, 1000); // the verdict shown
    const auto [farFewest, farMost] = tenthsOf(room, true, delayed);
    const auto [nearFewest, nearMost] = tenthsOf(room, false, delayed);
    std::printf("%zu of %d answers judged in the window, each at most %.2f ms after it was sent; the class clock's tick "
                "at most %.2f ms, its 100 ms timer at most %.2f ms late\n"
                "%d phones 150 ms away each way counted at tenths %d to %d, the others at %d to %d; "
                "the window's peak memory %d MiB\n",
                judged.size(), count, double(worstJudged(phoneProcess, judged)) / 1000, double(clock.worstTickUs) / 1000,
                double(clock.worstLateUs) / 1000, delayed, farFewest, farMost, nearFewest, nearMost, peakMiB());
    phoneProcess.kill();
    phoneProcess.waitForFinished();
    return int(judged.size()) == count ? 0 : 1;
}
