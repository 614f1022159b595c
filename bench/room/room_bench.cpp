// The Klassenquiz's room under load, the phones in a process of their own:
//   bench_room answers [phones, 60]  60 phones answer in the same tenth: when each answer was
//                                    judged after they were sent, how long the room's clock tick
//                                    took, how late a 100 ms timer beside it fired
//   bench_room memory [phones, 300]  as many phones connect and ask to join (100 are seated, the
//                                    rest hear that the room is full): the room's peak memory
// The phones' process: bench_room phones <port> <code> <count> <answer>
#include "classroom.h"
#include "peakmemory.h"
#include "random.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {
QString message(const QJsonObject& m)
{
    QJsonObject withVersion = m;
    withVersion.insert("v", 1);
    return QString::fromUtf8(QJsonDocument(withVersion).toJson(QJsonDocument::Compact));
}

// Phones that join and, when a round opens, all answer its first slot at once.
int phones(int port, const QString& code, int count, bool answer)
{
    std::vector<std::unique_ptr<QWebSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        auto socket = std::make_unique<QWebSocket>();
        QWebSocket* s = socket.get();
        auto token = std::make_shared<QString>();
        QObject::connect(s, &QWebSocket::connected, s, [s, code, i] {
            s->sendTextMessage(message({{"type", "join"}, {"code", code}, {"name", QStringLiteral("Kind %1").arg(i)}}));
        });
        QObject::connect(s, &QWebSocket::textMessageReceived, s, [s, token, answer](const QString& text) {
            const QJsonObject m = QJsonDocument::fromJson(text.toUtf8()).object();
            if (m.value("type").toString() == "welcome")
                *token = m.value("token").toString();
            else if (answer && m.value("type").toString() == "round" && !token->isEmpty())
                s->sendTextMessage(message({{"type", "answer"}, {"token", *token}, {"round", m.value("round").toInt()}, {"slot", 0}}));
        });
        s->open(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
        sockets.push_back(std::move(socket));
    }
    return QCoreApplication::exec();
}

std::vector<ClassQuestion> rounds()
{
    std::vector<ClassQuestion> all(20);
    for (int r = 0; r < 20; ++r) {
        all[std::size_t(r)].question.text = QStringLiteral("Frage %1").arg(r + 1);
        all[std::size_t(r)].question.answers = {"a", "b", "c", "d"};
    }
    return all;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("phones"))
        return phones(args.value(2).toInt(), args.value(3), args.value(4).toInt(), args.value(5) == QLatin1String("1"));
    const bool memory = args.value(1) == QLatin1String("memory");
    const int count = args.size() > 2 ? args.value(2).toInt() : (memory ? 300 : 60);

    Random random(1);
    ClassRoom room(random);
    RoomLimits wide;
    wide.connectionBurst = wide.messageBurst = 100000; // one address for every phone here
    room.setLimits(wide);
    if (!room.open(rounds()))
        return 1;
    QProcess phoneProcess;
    phoneProcess.start(QCoreApplication::applicationFilePath(),
                       {"phones", QString::number(room.port()), room.roomCode(), QString::number(count), memory ? "0" : "1"});
    const int seated = std::min(count, RoomLimits::MaxPlayers);
    QElapsedTimer waited;
    waited.start();
    while (int(room.players().size()) < seated && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (memory) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        std::printf("%d phones connected, %zu seated: the room's peak memory %d MiB\n", count, room.players().size(), peakMiB());
        phoneProcess.kill();
        phoneProcess.waitForFinished();
        return 0;
    }

    std::vector<qint64> judged; // ms after the round opened, as each answer is taken
    QElapsedTimer sinceOpen;
    QObject::connect(&room, &ClassRoom::answeredCountChanged, [&](int answered, int) {
        if (answered > int(judged.size()))
            judged.push_back(sinceOpen.nsecsElapsed() / 1000);
    });
    qint64 worstTickUs = 0;
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    clock.setInterval(100);
    QElapsedTimer sinceTick;
    qint64 worstLate = 0;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        worstLate = std::max(worstLate, sinceTick.restart() - 100);
        QElapsedTimer tick;
        tick.start();
        room.tick();
        worstTickUs = std::max(worstTickUs, tick.nsecsElapsed() / 1000);
    });
    sinceOpen.start();
    room.start();
    sinceTick.start();
    clock.start();
    // The clock runs on through the burst and the verdict for a second, as the window's does.
    while ((int(judged.size()) < seated || sinceOpen.elapsed() < 1000) && sinceOpen.elapsed() < 20000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    qint64 worstGap = 0;
    for (std::size_t i = 1; i < judged.size(); ++i)
        worstGap = std::max(worstGap, judged[i] - judged[i - 1]);
    // The first answer comes when the phones have heard the round and answered; from then on the
    // room judges them one after another on the window's loop, which waits for them at most that long.
    const double first = judged.empty() ? 0.0 : double(judged.front()) / 1000;
    const double span = judged.empty() ? 0.0 : double(judged.back() - judged.front()) / 1000;
    std::printf("%zu of %d answers judged: the first %.1f ms after the round opened, all of them within %.2f ms of "
                "the first, at most %.2f ms between two; the room's clock tick at most %.2f ms, the 100 ms timer at "
                "most %lld ms late\n",
                judged.size(), seated, first, span, double(worstGap) / 1000, double(worstTickUs) / 1000,
                static_cast<long long>(worstLate));
    phoneProcess.kill();
    phoneProcess.waitForFinished();
    return int(judged.size()) == seated ? 0 : 1;
}
