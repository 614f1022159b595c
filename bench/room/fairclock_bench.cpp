// The fair clock under load, with the room's real limits, the phones in a process of their own:
//   bench_fairclock [phones, 300] [delayed, 10]
// Every phone says "shown" and taps the right answer 1.55 s after the question reached it, so all
// of them answer within one tenth on their screens; the first `delayed` phones are 150 ms away
// each way (a delaying relay on loopback in the phones' process). Reported: the tenths the room
// counted for the delayed phones and for the others and the largest gap between any two, the
// round trips it measured, how long the window's 100 ms tick of the room took and how late that
// timer fired while the answers came in, and the room's peak memory.
// The phones' process: bench_fairclock phones <port> <code> <count> <delayed>
#include "classroom.h"
#include "delayproxy.h"
#include "peakmemory.h"
#include "random.h"
#include "screenphone.h"
#include <QCoreApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int DelayMs = 150;
constexpr int AnswerAfterMs = 1550;

int phones(int port, const QString& code, int count, int delayed)
{
    DelayProxy proxy(port, DelayMs);
    std::vector<std::unique_ptr<ScreenPhone>> all;
    for (int i = 0; i < count; ++i) {
        all.push_back(std::make_unique<ScreenPhone>(i < delayed ? proxy.port() : port,
                                                    ScreenPhone::Habits{AnswerAfterMs}));
        all.back()->joinWhenOpen(code, QStringLiteral("Kind %1").arg(i));
    }
    return QCoreApplication::exec();
}

std::vector<ClassQuestion> rounds()
{
    std::vector<ClassQuestion> all(20);
    for (int r = 0; r < 20; ++r) {
        all[std::size_t(r)].question.text = QStringLiteral("Frage %1").arg(r + 1);
        all[std::size_t(r)].question.answers = {"Richtig", "b", "c", "d"};
        all[std::size_t(r)].band = r + 1;
    }
    return all;
}

void waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The window's 100 ms timer beside the room: how late it fires, how long the room's tick takes.
struct WindowClock {
    QTimer timer;
    QElapsedTimer sinceTick;
    qint64 worstLateUs = 0;
    qint64 worstTickUs = 0;
    void start(ClassRoom& room)
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(100);
        QObject::connect(&timer, &QTimer::timeout, [this, &room] {
            worstLateUs = std::max(worstLateUs, sinceTick.nsecsElapsed() / 1000 - 100000);
            sinceTick.restart();
            QElapsedTimer tick;
            tick.start();
            room.tick();
            worstTickUs = std::max(worstTickUs, tick.nsecsElapsed() / 1000);
        });
        sinceTick.start();
        timer.start();
    }
};

struct Group {
    int fewest = 1 << 20, most = -1, tripLow = 1 << 20, tripHigh = -1, n = 0;
    void add(const RoomPlayer& p)
    {
        fewest = std::min(fewest, p.rounds[0].tenths);
        most = std::max(most, p.rounds[0].tenths);
        tripLow = std::min(tripLow, p.roundTripMs);
        tripHigh = std::max(tripHigh, p.roundTripMs);
        ++n;
    }
};

int report(const ClassRoom& room, int delayed, const WindowClock& clock)
{
    Group far, near;
    for (const RoomPlayer& p : room.players())
        (p.name.mid(5).toInt() < delayed ? far : near).add(p);
    const int gap = std::max(far.most, near.most) - std::min(far.fewest, near.fewest);
    std::printf("%d answers of %d phones, %d of them %d ms away each way, all 1.55 s after the question reached them:\n"
                "  the delayed phones counted at tenths %d to %d (round trips %d to %d ms), the others at %d to %d "
                "(%d to %d ms); the largest gap %d tenth(s)\n"
                "  the room's tick at most %.2f ms, the 100 ms timer at most %.2f ms late; the room's peak memory %d MiB\n",
                room.answeredCount(), int(room.players().size()), far.n, DelayMs, far.fewest, far.most, far.tripLow,
                far.tripHigh, near.fewest, near.most, near.tripLow, near.tripHigh, gap,
                double(clock.worstTickUs) / 1000, double(clock.worstLateUs) / 1000, peakMiB());
    return room.answeredCount() == int(room.players().size()) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("phones"))
        return phones(args.value(2).toInt(), args.value(3), args.value(4).toInt(), args.value(5).toInt());
    const int count = std::min(args.size() > 1 ? args.value(1).toInt() : 300, RoomLimits::MaxPlayers);
    const int delayed = args.size() > 2 ? args.value(2).toInt() : 10;

    Random random(1);
    ClassRoom room(random); // its own limits and its monotonic clock
    if (!room.open(rounds()))
        return 1;
    QProcess phoneProcess;
    phoneProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    phoneProcess.start(QCoreApplication::applicationFilePath(),
                       {"phones", QString::number(room.port()), room.roomCode(), QString::number(count),
                        QString::number(delayed)});
    WindowClock clock;
    clock.start(room);
    waitFor([&] { return int(room.players().size()) >= count; }, 60000);
    waitFor([] { return false; }, 4500); // the round trips measured: three pings or more
    room.start();
    waitFor([&] { return room.phase() != ClassRoom::Phase::Asking; }, 10000);
    waitFor([] { return false; }, 500);
    const int result = report(room, delayed, clock);
    phoneProcess.kill();
    phoneProcess.waitForFinished();
    return result;
}
