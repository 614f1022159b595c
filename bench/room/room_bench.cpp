// The Klassenquiz's room under load, with its real limits, the phones in a process of their own:
//   bench_room answers [phones, 60]  the phones answer in the same tenth: how long after it was
//                                    sent each answer was judged, how late the 100 ms timer fired
//   bench_room flood [phones, 59]    the same beside one more phone that sends text frames as fast
//                                    as the loopback takes them, all the while
//   bench_room memory [phones, 300]  as many phones connect and ask to join (100 are seated, the
//                                    rest hear that the room is full): the room's peak memory
// The phones come from 127.0.0.2, 127.0.0.3, ... (a hundred an address), as a class's phones each
// have their own. Times are CLOCK_MONOTONIC, which both processes share.
// The phones' process: bench_room phones <port> <code> <count> <answer> <flood>
#include "classroom.h"
#include "peakmemory.h"
#include "random.h"
#include "rawphone.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace {

qint64 monotonicUs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

QByteArray textFrame(const QJsonObject& m)
{
    QJsonObject withVersion = m;
    withVersion.insert("v", 1);
    return RawPhone::frame(0x1, QJsonDocument(withVersion).toJson(QJsonDocument::Compact));
}

// The room's next frame off the front of `buffer` (the room sends none above 64 KiB).
bool takeFrame(QByteArray& buffer, int* opcode, QByteArray* payload)
{
    if (buffer.size() < 2)
        return false;
    qsizetype length = quint8(buffer[1]) & 0x7F;
    qsizetype at = 2;
    if (length == 126) {
        if (buffer.size() < 4)
            return false;
        length = qsizetype(quint8(buffer[2])) << 8 | quint8(buffer[3]);
        at = 4;
    }
    if (buffer.size() < at + length)
        return false;
    *opcode = quint8(buffer[0]) & 0x0F;
    *payload = buffer.mid(at, length);
    buffer.remove(0, at + length);
    return true;
}

// A phone of the benchmark: joins, answers pings, and answers a round's first slot at once.
void startPhone(QTcpSocket* s, int port, const QString& code, int i, bool answer)
{
    s->bind(QHostAddress(QStringLiteral("127.0.0.%1").arg(2 + i / 100)));
    auto buffer = std::make_shared<QByteArray>();
    auto token = std::make_shared<QString>();
    QObject::connect(s, &QTcpSocket::connected, s, [s, port] {
        s->write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [=] {
        *buffer += s->readAll();
        if (buffer->startsWith("HTTP/1.1 101")) {
            buffer->remove(0, buffer->indexOf("\r\n\r\n") + 4);
            s->write(textFrame({{"type", "join"}, {"code", code}, {"name", QStringLiteral("Kind %1").arg(i)}}));
        }
        int opcode = 0;
        QByteArray payload;
        while (takeFrame(*buffer, &opcode, &payload)) {
            if (opcode == 0x9)
                s->write(RawPhone::frame(0xA, payload));
            const QJsonObject m = QJsonDocument::fromJson(payload).object();
            if (m.value("type").toString() == "welcome")
                *token = m.value("token").toString();
            else if (answer && m.value("type").toString() == "round" && !token->isEmpty()) {
                s->write(textFrame({{"type", "answer"}, {"token", *token}, {"round", m.value("round").toInt()}, {"slot", 0}}));
                s->flush();
                std::printf("sent %lld\n", static_cast<long long>(monotonicUs()));
                std::fflush(stdout);
            }
        }
    });
    s->connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), quint16(port));
}

// One phone that sends answers of another's token as fast as the loopback takes them.
void startFlooder(QTcpSocket* s, int port)
{
    s->bind(QHostAddress(QStringLiteral("127.0.0.250")));
    const QByteArray burst = textFrame({{"type", "answer"}, {"token", "0123456789abcdef0123456789abcdef"},
                                        {"round", 1}, {"slot", 0}}).repeated(1000);
    QObject::connect(s, &QTcpSocket::connected, s, [s, port] {
        s->write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                 + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
    });
    QObject::connect(s, &QTcpSocket::readyRead, s, [s] { s->readAll(); });
    QObject::connect(s, &QTcpSocket::bytesWritten, s, [s, burst] {
        if (s->bytesToWrite() < burst.size())
            s->write(burst);
    });
    QObject::connect(s, &QTcpSocket::connected, s, [s, burst] { s->write(burst); });
    s->connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), quint16(port));
}

int phones(int port, const QString& code, int count, bool answer, bool flood)
{
    std::vector<std::unique_ptr<QTcpSocket>> sockets;
    for (int i = 0; i < count; ++i) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        startPhone(sockets.back().get(), port, code, i, answer);
    }
    if (flood) {
        sockets.push_back(std::make_unique<QTcpSocket>());
        startFlooder(sockets.back().get(), port);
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

void waitFor(const std::function<bool()>& done, int ms)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

// The phones' send times, from their process's lines.
std::vector<qint64> sentTimes(QProcess& phoneProcess)
{
    std::vector<qint64> sent;
    for (const QByteArray& line : phoneProcess.readAllStandardOutput().split('\n'))
        if (line.startsWith("sent "))
            sent.push_back(line.mid(5).toLongLong());
    std::sort(sent.begin(), sent.end());
    return sent;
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

int answers(ClassRoom& room, QProcess& phoneProcess, int seated, bool flood)
{
    std::vector<qint64> judged; // CLOCK_MONOTONIC, as each answer is taken
    QObject::connect(&room, &ClassRoom::answeredCountChanged, [&](int answered, int) {
        if (answered > int(judged.size()))
            judged.push_back(monotonicUs());
    });
    WindowClock clock;
    clock.start(room);
    if (flood)
        waitFor([] { return false; }, 2000); // the flood runs before the round too
    room.start();
    // The clock runs on through the burst and the verdict for a second, as the window's does.
    waitFor([&] { return int(judged.size()) >= seated; }, 20000);
    waitFor([] { return false; }, 1000);
    const std::vector<qint64> sent = sentTimes(phoneProcess);
    qint64 worst = 0;
    for (std::size_t i = 0; i < std::min(sent.size(), judged.size()); ++i)
        worst = std::max(worst, judged[i] - sent[i]);
    std::printf("%s%zu of %d answers judged, each at most %.2f ms after it was sent (the k-th judged after the k-th "
                "sent); the room's tick at most %.2f ms, the 100 ms timer at most %.2f ms late\n",
                flood ? "beside one phone flooding: " : "", judged.size(), seated, double(worst) / 1000,
                double(clock.worstTickUs) / 1000, double(clock.worstLateUs) / 1000);
    return int(judged.size()) == seated ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.value(1) == QLatin1String("phones"))
        return phones(args.value(2).toInt(), args.value(3), args.value(4).toInt(), args.value(5) == "1",
                      args.value(6) == "1");
    const QString mode = args.value(1, QStringLiteral("answers"));
    const bool memory = mode == QLatin1String("memory");
    const bool flood = mode == QLatin1String("flood");
    const int count = args.size() > 2 ? args.value(2).toInt() : (memory ? 300 : flood ? 59 : 60);

    Random random(1);
    ClassRoom room(random); // its own limits and its monotonic clock
    if (!room.open(rounds()))
        return 1;
    QProcess phoneProcess;
    phoneProcess.start(QCoreApplication::applicationFilePath(),
                       {"phones", QString::number(room.port()), room.roomCode(), QString::number(count),
                        memory ? "0" : "1", flood ? "1" : "0"});
    const int seated = std::min(count, RoomLimits::MaxPlayers);
    waitFor([&] { return int(room.players().size()) >= seated; }, 30000);
    int result = 0;
    if (memory) {
        waitFor([] { return false; }, 2000);
        std::printf("%d phones connected, %zu seated: the room's peak memory %d MiB\n", count, room.players().size(),
                    peakMiB());
    } else {
        result = answers(room, phoneProcess, seated, flood);
    }
    phoneProcess.kill();
    phoneProcess.waitForFinished();
    return result;
}
