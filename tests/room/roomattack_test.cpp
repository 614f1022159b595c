// One table of attacks on a real room on loopback, each run while a round is open on the room's
// real (monotonic) clock with a 100 ms timer ticking it as the window's does. While each runs,
// the process stays under 100 MiB, the room's clock keeps the time it has been open (it loses no
// tenth), the timer is never held up, and another phone's answer is judged at the tenth it was
// sent.
#include "attacker.h"
#include "phoneclient.h"
#include "random.h"
#include "roomfixture.h"
#include "peakmemory.h"
#include <QTimer>

namespace {

std::string host(const Attacker& a) { return "Host: 127.0.0.1:" + std::to_string(a.port()) + "\r\n"; }

std::string repeated(const std::string& s, int times)
{
    std::string all;
    all.reserve(s.size() * std::size_t(times));
    for (int i = 0; i < times; ++i)
        all += s;
    return all;
}

struct AttackCase {
    const char* name;
    Attacker::Attack attack;
};

const AttackCase attacks[] = {
    {"EndlessHeaderLine", [](Attacker& a) {
         a.flood([&] {
             const int fd = a.open();
             return fd >= 0 && a.send(fd, "GET /") ? fd : -1;
         }, std::string(65536, 'a'));
     }},
    {"HugeChunkedBody", [](Attacker& a) {
         a.flood([&] {
             const int fd = a.open();
             return fd >= 0 && a.send(fd, "POST / HTTP/1.1\r\n" + host(a) + "Transfer-Encoding: chunked\r\n\r\n") ? fd : -1;
         }, "10000\r\n" + std::string(65536, 'b') + "\r\n");
     }},
    {"NoCorsPost", [](Attacker& a) {
         a.flood([&] {
             const int fd = a.open();
             return fd >= 0 && a.send(fd, "POST /ws HTTP/1.1\r\n" + host(a) + "Origin: http://elsewhere.example\r\n"
                                          "Content-Type: text/plain\r\nContent-Length: 1048576000\r\n\r\n") ? fd : -1;
         }, std::string(65536, 'c'));
     }},
    {"SixtyThousandPipelinedGetsUnread", [](Attacker& a) { // and 60,000 more, without end, never read
         a.flood([&] { return a.open(); }, repeated("GET / HTTP/1.1\r\n" + host(a) + "\r\n", 60000));
     }},
    {"Slowloris", [](Attacker& a) {
         std::vector<int> slow;
         for (int i = 0; i < 300 && !a.stopped(); ++i)
             slow.push_back(a.open(i < 100 ? "127.0.0.10" : i < 200 ? "127.0.0.11" : "127.0.0.12"));
         while (!a.stopped()) {
             for (int fd : slow)
                 if (fd >= 0)
                     a.send(fd, "X");
             std::this_thread::sleep_for(std::chrono::milliseconds(200));
         }
     }},
    {"TooManyConnections", [](Attacker& a) {
         static const char* from[] = {"127.0.0.20", "127.0.0.21", "127.0.0.22", "127.0.0.23", "127.0.0.24",
                                      "127.0.0.25", "127.0.0.26", "127.0.0.27", "127.0.0.28", "127.0.0.29"};
         for (int i = 0; i < 1000 && !a.stopped(); ++i)
             a.open(from[i % 10]);
         while (!a.stopped())
             std::this_thread::sleep_for(std::chrono::milliseconds(20));
     }},
    {"PingFlood", [](Attacker& a) { a.flood([&] { return a.openSocket(); }, repeated(Attacker::frame(0x9, "ping"), 4096)); }},
    {"BinaryFlood", [](Attacker& a) {
         a.flood([&] { return a.openSocket(); }, repeated(Attacker::frame(0x2, std::string(1000, 'x')), 64));
     }},
    {"TextFlood", [](Attacker& a) {
         a.flood([&] { return a.openSocket(); },
                 repeated(Attacker::frame(0x1, R"({"v":1,"type":"answer","token":"0123456789abcdef0123456789abcdef","round":1,"slot":0})"), 1024));
     }},
    {"UnmaskedFrames", [](Attacker& a) {
         a.flood([&] { return a.openSocket(); }, repeated(Attacker::frame(0x1, "{}", false), 100));
     }},
    {"OversizeFrames", [](Attacker& a) {
         a.flood([&] {
             const int fd = a.openSocket();
             return fd >= 0 && a.send(fd, std::string("\x82\xff\x40\0\0\0\0\0\0\0\0\0\0\0", 14)) ? fd : -1;
         }, std::string(65536, 'o'));
     }},
};

class AttackTest : public ::testing::TestWithParam<AttackCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(room.open(fixedRounds())); // the room's own clock: monotonic
        for (const char* name : {"Anna", "Ben"}) {
            phones.push_back(std::make_unique<PhoneClient>(room.port()));
            ASSERT_TRUE(phones.back()->joinAs(room.roomCode(), QString::fromLatin1(name)));
        }
        clock.setTimerType(Qt::PreciseTimer);
        clock.setInterval(100);
        QObject::connect(&clock, &QTimer::timeout, &room, [this] {
            const qint64 now = sinceOpen.elapsed();
            longestGapMs = std::max(longestGapMs, now - lastTickMs);
            lastTickMs = now;
            room.tick();
            // After each tick the room's tenths are the time it has been open.
            worstClockError = std::max(worstClockError, std::abs(room.tenths() - int(now / 100)));
        });
    }

    Random random{3};
    ClassRoom room{random};
    std::vector<std::unique_ptr<PhoneClient>> phones;
    QTimer clock;
    QElapsedTimer sinceOpen;
    qint64 lastTickMs = 0;
    qint64 longestGapMs = 0;
    int worstClockError = 0;
};

TEST_P(AttackTest, ChangesNothingForTheRoomItsClockOrAnotherPhone)
{
    PhoneClient& anna = *phones[0];
    ASSERT_TRUE(room.start());
    sinceOpen.start();
    clock.start();
    const QJsonObject round = anna.waitForRound(1);
    {
        Attacker attacker(room.port(), GetParam().attack);
        QTest::qWait(1500);
        const qint64 sentMs = sinceOpen.elapsed();
        const std::size_t before = anna.received.size();
        anna.answer(1, anna.slotOf(round, "Richtig 1"));
        EXPECT_FALSE(anna.waitFor("taken", before).isEmpty());
        const int judgedAt = room.players().front().rounds[0].tenths;
        // Less the round trip the room measured for Anna's phone (its pongs share this busy
        // thread), which the fair clock takes off.
        EXPECT_GE(judgedAt, int((sentMs - room.players().front().roundTripMs) / 100));
        EXPECT_LE(judgedAt, int(sentMs / 100) + 1);
        QTest::qWait(1000);
        EXPECT_LT(peakMiB(), 100);
    }
    EXPECT_LT(peakMiB(), 100);
    EXPECT_LE(worstClockError, 1);
    EXPECT_LT(longestGapMs, 300); // the timer is never held up for long
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    EXPECT_EQ(room.players().size(), 2u);
    EXPECT_TRUE(phones[1]->connected());
}

INSTANTIATE_TEST_SUITE_P(Table, AttackTest, ::testing::ValuesIn(attacks),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
