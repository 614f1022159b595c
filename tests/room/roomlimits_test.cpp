// The room's limits, each at its edge and one past it, against the real server on a real port:
// the size of a request's head, no body, the methods, the requests of one connection, the
// connections in all, from one address and how fast they come, the WebSocket's frames and
// their allowance, masking, and the headers every answer carries.
#include "rawphone.h"
#include "roomfixture.h"
#include "roomclock.h"
#include "roomserver.h"
#include "tokenbucket.h"

namespace {

// Sends `bytes` on a new connection and reads what comes back until the room closes it or it
// has been quiet for a while.
QByteArray exchange(int port, const QByteArray& bytes, bool* closed = nullptr)
{
    RawPhone c(port);
    c.socket.write(bytes);
    QByteArray reply;
    for (int quiet = 0; quiet < 6;) {
        QTest::qWait(50);
        const QByteArray more = c.socket.readAll();
        quiet = more.isEmpty() ? quiet + 1 : 0;
        reply += more;
        if (c.socket.state() == QAbstractSocket::UnconnectedState)
            break;
    }
    reply += c.socket.readAll();
    if (closed)
        *closed = c.socket.state() == QAbstractSocket::UnconnectedState;
    return reply;
}

// A GET whose head is exactly `size` bytes, padded with a header of its own.
QByteArray getOfSize(int port, int size)
{
    const QByteArray start = "GET / HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nX-Pad: ";
    const QByteArray end = "\r\nConnection: close\r\n\r\n";
    return start + QByteArray(size - start.size() - end.size(), 'a') + end;
}

struct HeadCase {
    const char* what;
    QByteArray request; // %port% filled in
    const char* status;
    const char* alsoHas;
};

int statusCount(const QByteArray& replies) { return int(replies.count("HTTP/1.1 ")); }

} // namespace

TEST_F(RoomTest, RequestsOfEveryShapeAreAnsweredWithinTheirLimitsAndEveryAnswerSaysNoStore)
{
    const QByteArray port = QByteArray::number(room.port());
    const QByteArray host = "Host: 127.0.0.1:" + port + "\r\n";
    const std::vector<HeadCase> cases = {
        {"head of 8 KiB", getOfSize(room.port(), 8192), "HTTP/1.1 200", "text/html"},
        {"head of 8 KiB and one byte", getOfSize(room.port(), 8193), "HTTP/1.1 431", ""},
        {"an empty body said", "GET / HTTP/1.1\r\n" + host + "Content-Length: 0\r\n\r\n", "HTTP/1.1 200", ""},
        {"a body of one byte", "GET / HTTP/1.1\r\n" + host + "Content-Length: 1\r\n\r\nx", "HTTP/1.1 413", "Connection: close"},
        {"a chunked body", "GET / HTTP/1.1\r\n" + host + "Transfer-Encoding: chunked\r\n\r\n5\r\nhallo\r\n", "HTTP/1.1 413", ""},
        {"POST", "POST / HTTP/1.1\r\n" + host + "Content-Type: text/plain\r\nContent-Length: 3\r\n\r\nabc", "HTTP/1.1 405", "Allow: GET, HEAD\r\n"},
        {"OPTIONS", "OPTIONS / HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 405", "Allow: GET, HEAD\r\n"},
        {"PUT", "PUT /kolibrix.js HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 405", "Allow: GET, HEAD\r\n"},
        {"HEAD", "HEAD / HTTP/1.1\r\n" + host + "\r\n", "HTTP/1.1 200", "Content-Length: "},
        {"no Host", "GET / HTTP/1.1\r\n\r\n", "HTTP/1.1 400", ""},
        {"a Host of markup", "GET / HTTP/1.1\r\nHost: <b>x</b>\r\n\r\n", "HTTP/1.1 400", ""},
        {"not HTTP", "HELLO\r\n\r\n", "HTTP/1.1 400", ""},
        {"an upgrade elsewhere", "GET /x HTTP/1.1\r\n" + host + "Upgrade: websocket\r\nConnection: Upgrade\r\n\r\n", "HTTP/1.1 404", ""},
    };
    for (const HeadCase& c : cases) {
        const QByteArray reply = exchange(room.port(), c.request);
        EXPECT_TRUE(reply.startsWith(c.status)) << c.what << "\n" << reply.left(300).constData();
        EXPECT_TRUE(reply.contains(c.alsoHas)) << c.what;
        EXPECT_TRUE(reply.contains("\r\nCache-Control: no-store\r\n")) << c.what;
        EXPECT_TRUE(reply.contains("\r\nX-Content-Type-Options: nosniff\r\n")) << c.what;
        EXPECT_FALSE(reply.contains(" ws: ")) << c.what; // never every ws: host
        EXPECT_EQ(statusCount(reply), 1) << c.what;
    }
    // A page's socket may go to the room's own host and port, and nowhere else.
    const QByteArray page = exchange(room.port(), "GET / HTTP/1.1\r\n" + host + "\r\n");
    EXPECT_TRUE(page.contains("; connect-src ws://127.0.0.1:" + port + "; ")) << page.left(600).constData();
    const QByteArray named = exchange(room.port(), "GET / HTTP/1.1\r\nHost: kolibrix.local:" + port + "\r\n\r\n");
    EXPECT_TRUE(named.contains("; connect-src ws://kolibrix.local:" + port + "; "));
}

TEST_F(RoomTest, AConnectionIsAnsweredAHundredRequestsAndClosedAfterTheLast)
{
    const QByteArray get = "GET /kolibrix.css HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(room.port()) + "\r\n\r\n";
    bool closed = false;
    QByteArray replies = exchange(room.port(), get.repeated(99), &closed);
    EXPECT_EQ(statusCount(replies), 99);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(replies.contains("Connection: close"));
    replies = exchange(room.port(), get.repeated(101), &closed);
    EXPECT_EQ(statusCount(replies), 100);
    EXPECT_EQ(replies.count("Connection: close"), 1);
    EXPECT_TRUE(closed);
}

TEST_F(RoomTest, ARequestThatDoesNotArriveWholeInFiveSecondsIsClosed)
{
    RawPhone slow(room.port());
    slow.socket.write("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    EXPECT_FALSE(slow.closedWithin(4000)); // 4 s: still waited for
    EXPECT_TRUE(slow.closedWithin(2500));  // 6.5 s: gone
    EXPECT_TRUE(slow.socket.readAll().startsWith("HTTP/1.1 408"));
    RawPhone idle(room.port()); // a kept-alive connection after its answer is the same
    idle.socket.write("GET /kolibrix.css HTTP/1.1\r\nHost: 127.0.0.1:1\r\n\r\n");
    QTest::qWait(1000);
    EXPECT_TRUE(idle.socket.readAll().startsWith("HTTP/1.1 200"));
    EXPECT_FALSE(idle.closedWithin(3000));
    EXPECT_TRUE(idle.closedWithin(2500));
}

// Opens `n` connections from `from` and tells how many of them the room kept after a moment.
int openKept(std::vector<std::unique_ptr<RawPhone>>& open, int port, int n, const QString& from)
{
    const std::size_t first = open.size();
    for (int i = 0; i < n; ++i)
        open.push_back(std::make_unique<RawPhone>(port, from));
    QTest::qWait(300);
    int kept = 0;
    for (std::size_t i = first; i < open.size(); ++i)
        kept += open[i]->connected();
    return kept;
}

TEST_F(RoomTest, ConnectionsFromOneAddressAreSlowedAndCappedAndSoAreAllTogether)
{
    // 600 at once, then 40 a second: three batches of 300, each closed before the next, so no
    // more than 300 are ever open - the third finds only what came back meanwhile.
    std::vector<std::unique_ptr<RawPhone>> open;
    QElapsedTimer since;
    since.start();
    EXPECT_EQ(openKept(open, room.port(), 300, "127.0.0.1"), 300);
    open.clear();
    EXPECT_EQ(openKept(open, room.port(), 300, "127.0.0.1"), 300);
    open.clear();
    const int third = openKept(open, room.port(), 300, "127.0.0.1");
    EXPECT_LE(third, since.elapsed() * 40 / 1000 + 1);
    open.clear();

    // A hall behind one address: 600 open at once, and with its allowance back still not one
    // more until one goes.
    EXPECT_EQ(openKept(open, room.port(), 600, "127.0.0.2"), 600);
    QTest::qWait(1000);
    EXPECT_EQ(openKept(open, room.port(), 1, "127.0.0.2"), 0);
    open.erase(open.begin());
    QTest::qWait(200);
    EXPECT_EQ(openKept(open, room.port(), 1, "127.0.0.2"), 1);

    // 800 in all: 200 more from two other addresses, and one more from a fourth is refused.
    std::erase_if(open, [](const auto& c) { return !c->connected(); });
    ASSERT_EQ(open.size(), 600u);
    EXPECT_EQ(openKept(open, room.port(), 120, "127.0.0.3") + openKept(open, room.port(), 80, "127.0.0.4"), 200);
    EXPECT_EQ(openKept(open, room.port(), 1, "127.0.0.9"), 0);
    open.erase(open.begin());
    QTest::qWait(200);
    EXPECT_EQ(openKept(open, room.port(), 1, "127.0.0.9"), 1);
}

TEST(RoomAllowances, AddressesPassingByAreForgottenButOneStillHeldBackIsNot)
{
    TokenBuckets arrivals(120, 20, 4096);
    qint64 now = 0;
    for (int i = 0; i < 120; ++i)
        ASSERT_TRUE(arrivals.take(QStringLiteral("10.0.0.1"), now));
    EXPECT_FALSE(arrivals.take(QStringLiteral("10.0.0.1"), now)); // held back
    // Ten thousand other addresses, one connection each, in a second.
    for (int i = 0; i < 10000; ++i)
        arrivals.take(QStringLiteral("10.1.%1.%2").arg(i / 256).arg(i % 256), now + i / 10);
    EXPECT_LE(arrivals.size(), 4096);
    now += 1000;
    // After a second, 20 of its 120 are back - not all of them, as for an address forgotten.
    int back = 0;
    while (arrivals.take(QStringLiteral("10.0.0.1"), now))
        ++back;
    EXPECT_GE(back, 19);
    EXPECT_LE(back, 21);
}

struct FrameCase {
    const char* what;
    int opcode;
    int payloadBytes;
    bool masked;
    int closeCode; // 0: the connection stays
};

TEST_F(RoomTest, FramesBeyondTheirSizeOrUnmaskedCloseThePhonesConnection)
{
    const FrameCase cases[] = {
        {"text of 1024 bytes", 0x1, 1024, true, 0},
        {"text of 1025 bytes", 0x1, 1025, true, 1009},
        {"binary of 1024 bytes", 0x2, 1024, true, 0},
        {"binary of 1025 bytes", 0x2, 1025, true, 1009},
        {"ping of 125 bytes", 0x9, 125, true, 0},
        {"ping of 126 bytes", 0x9, 126, true, 1002},
        {"unmasked text", 0x1, 10, false, 1002},
        {"unmasked ping", 0x9, 2, false, 1002},
        {"a frame of 2^62 bytes", 0x2, -1, true, 1009},
        {"an opcode of no kind", 0x3, 4, true, 1002},
    };
    for (const FrameCase& c : cases) {
        RawPhone phone(room.port());
        ASSERT_TRUE(phone.upgradeHere(room.port())) << c.what;
        if (c.payloadBytes < 0)
            phone.socket.write(QByteArray::fromHex("82ff4000000000000000") + QByteArray(4096, 'x'));
        else
            phone.send(c.opcode, QByteArray(c.payloadBytes, 'x'), c.masked);
        if (c.closeCode == 0) {
            EXPECT_FALSE(phone.closedWithin(400)) << c.what;
            // The refusal or the pong, beside the room's own ping that measures the round trip.
            EXPECT_EQ(phone.frames().size() - std::size_t(phone.count(0x9)), 1u) << c.what;
        } else {
            EXPECT_TRUE(phone.closedWithin(2000)) << c.what;
            EXPECT_EQ(phone.closeCode(), c.closeCode) << c.what;
        }
    }
}

// Frames of every kind take one of the same 240 and 60 a second; what is beyond waits unread.
TEST_F(RoomTest, EveryKindOfFrameTakesOfOneAllowanceThatAQuietPhoneDoesNotPileUp)
{
    struct Mix {
        const char* what;
        int pings, binaries, texts;
        int quietMs; // before it sends
    } mixes[] = {
        {"240 pings", 240, 0, 0, 0},
        {"300 pings", 300, 0, 0, 0},
        {"100 pings, 100 binary frames, 100 texts", 100, 100, 100, 0},
        {"400 pings after 2 s quiet", 400, 0, 0, 2000},
    };
    for (const Mix& m : mixes) {
        RawPhone phone(room.port());
        ASSERT_TRUE(phone.upgradeHere(room.port()));
        QTest::qWait(m.quietMs);
        QByteArray all;
        for (int i = 0; i < m.pings; ++i)
            all += RawPhone::frame(0x9, "p");
        for (int i = 0; i < m.binaries; ++i)
            all += RawPhone::frame(0x2, "b");
        for (int i = 0; i < m.texts; ++i)
            all += RawPhone::frame(0x1, "{");
        QElapsedTimer sent;
        sent.start();
        phone.socket.write(all);
        QTest::qWait(300);
        const int answered = int(phone.frames().size()) - phone.count(0x9); // not the room's own pings
        const int sentFrames = m.pings + m.binaries + m.texts;
        const int allowed = 240 + int(sent.elapsed() * 60 / 1000) + 1;
        EXPECT_LE(answered, sentFrames) << m.what;
        EXPECT_GE(answered, std::min(sentFrames, 240)) << m.what;
        EXPECT_LE(answered, allowed) << m.what;
        EXPECT_TRUE(phone.connected()) << m.what; // held back, not thrown out
    }
}

// A phone that answers the room's pings stays however quiet it is; a half-open one is closed.
TEST_F(RoomTest, APhoneSilentForThirtySecondsIsClosedAndOneThatAnswersPingsStays)
{
    RawPhone silent(room.port());
    RawPhone answering(room.port());
    ASSERT_TRUE(silent.upgradeHere(room.port()));
    ASSERT_TRUE(answering.upgradeHere(room.port()));
    QElapsedTimer since;
    since.start();
    std::size_t seen = 0;
    while (since.elapsed() < 28000) {
        QTest::qWait(200);
        const auto& frames = answering.frames();
        for (; seen < frames.size(); ++seen)
            if (frames[seen].opcode == 0x9)
                answering.send(0xA, frames[seen].payload);
    }
    EXPECT_GE(silent.count(0x9), 1); // pinged after 10 s
    EXPECT_TRUE(silent.connected()); // 28 s: still waited for
    EXPECT_TRUE(silent.closedWithin(4000)); // 32 s: gone
    EXPECT_EQ(silent.closeCode(), 1001);
    EXPECT_TRUE(answering.connected());
}

// A phone that takes nothing the room writes costs it no more than its unsent allowance: the
// room lets it go rather than keep its messages without end.
TEST(RoomServerLimits, APhoneThatReadsNothingIsLetGoBeforeTheRoomKeepsMoreForIt)
{
    auto server = std::make_unique<RoomServer>(RoomClock::stepped());
    ASSERT_TRUE(server->listen(ClassRoom::DefaultPort, ClassRoom::PortTries));
    RawPhone phone(server->port());
    phone.socket.setReadBufferSize(1); // and its program never reads
    ASSERT_TRUE(phone.upgradeHere(server->port()));
    const QByteArray message = QByteArray(1000, 'm');
    for (int i = 0; i < 100; ++i) // 100 KB: well within what the kernel and the room hold
        server->send(1, message);
    EXPECT_FALSE(phone.closedWithin(500));
    for (int i = 0; i < 20000; ++i) // 20 MB: far beyond
        server->send(1, message);
    QTest::qWait(1000);
    // Reading now, it finds what the kernel held and then the end, not 20 MB.
    phone.socket.setReadBufferSize(0);
    qint64 received = 0;
    (void)QTest::qWaitFor([&] {
        received += phone.socket.readAll().size();
        return phone.socket.state() == QAbstractSocket::UnconnectedState;
    }, 10000);
    EXPECT_EQ(phone.socket.state(), QAbstractSocket::UnconnectedState);
    EXPECT_LT(received, 10'000'000);
    server.release()->shutDown(QByteArray()); // it goes by itself
}
