// The room's server as a phone's browser meets it: only the page's paths, the security headers,
// the port open only while the room is.
#include "listeningport.h"
#include "roomfixture.h"
#include <QTcpSocket>

namespace {

// A raw HTTP request, answered whole (the reply stops for 300 ms). The server runs in this
// thread, so the waits let its events run.
QByteArray httpGet(int port, const QByteArray& target, const QByteArray& method = "GET")
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    // An empty result stands for no connection within 3 s, and it fails each startsWith check the
    // tests make on a reply.
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return QByteArray();
    // The target goes into the request line byte for byte, so dot segments and %2e reach the
    // server without a client normalising them first.
    socket.write(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    // Empty reads count only once bytes have arrived, and new bytes set the count back to 0: six
    // silent reads of 50 ms make the 300 ms. From 1 MiB on, nothing more is read.
    for (int quiet = 0; quiet < 6 && reply.size() < 1 << 20;) {
        QTest::qWait(50);
        const QByteArray more = socket.readAll();
        quiet = more.isEmpty() && !reply.isEmpty() ? quiet + 1 : 0;
        reply += more;
        // Checked after the read, so a reply that came just before the server hung up is still
        // collected.
        if (reply.isEmpty() && socket.state() != QAbstractSocket::ConnectedState)
            break;
    }
    return reply;
}

// The status is compared as a prefix, so the reason phrase is free; the content type is searched
// for anywhere in the reply, so a charset may follow it.
struct PathCase {
    const char* target;
    const char* status;
    const char* contentType;
};

} // namespace

TEST_F(RoomTest, ServesOnlyThePagesOwnPathsWithAPolicyThatAllowsNothingElse)
{
    const std::vector<PathCase> cases = {
        {"/", "HTTP/1.1 200", "text/html"},
        {"/?code=ACE347", "HTTP/1.1 200", "text/html"},
        {"/kolibrix.js", "HTTP/1.1 200", "text/javascript"},
        {"/kolibrix.css", "HTTP/1.1 200", "text/css"},
        {"/etc/passwd", "HTTP/1.1 404", "text/plain"},
        {"/../../etc/passwd", "HTTP/1.1 404", "text/plain"},
        {"/%2e%2e/%2e%2e/etc/passwd", "HTTP/1.1 404", "text/plain"},
        {"/kolibrix.js/", "HTTP/1.1 404", "text/plain"},
        {"/room/web/index.html", "HTTP/1.1 404", "text/plain"},
        {"/ws", "HTTP/1.1 404", "text/plain"},
        {"/favicon.ico", "HTTP/1.1 404", "text/plain"},
    };
    // The header checks make no difference between 200 and 404: an error reply must carry the same
    // policy as the page.
    for (const PathCase& c : cases) {
        const QByteArray reply = httpGet(room.port(), c.target);
        EXPECT_TRUE(reply.startsWith(c.status)) << c.target << "\n" << reply.left(200).constData();
        EXPECT_TRUE(reply.contains("Content-Type: " + QByteArray(c.contentType))) << c.target;
        EXPECT_TRUE(reply.contains("Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'"))
            << c.target;
        EXPECT_TRUE(reply.contains("frame-ancestors 'none'")) << c.target;
        EXPECT_TRUE(reply.contains("X-Content-Type-Options: nosniff")) << c.target;
        // "root:" is how a Unix passwd file usually begins, so this looks at the content whatever
        // the status says.
        EXPECT_FALSE(reply.contains("root:")) << c.target;
    }
    // "/" answers GET with 200 above, so the 405 here comes from the method alone.
    EXPECT_TRUE(httpGet(room.port(), "/", "POST").startsWith("HTTP/1.1 405"));
}

TEST_F(RoomTest, PortIsClosedAfterCloseAndEveryPhoneIsTold)
{
    PhoneClient& anna = phone("Anna");
    // Kept before close(), since room.port() is 0 afterwards and the old number is still to be
    // probed.
    const int port = room.port();
    EXPECT_TRUE(httpGet(port, "/").startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(listensOn(port));
    room.close();
    EXPECT_EQ(anna.waitFor("closed").value("reason").toString(), "Der Raum ist geschlossen.");
    EXPECT_FALSE(listensOn(port));
    EXPECT_EQ(room.port(), 0);
    EXPECT_TRUE(room.address().isEmpty());
}

TEST_F(RoomTest, AddressCarriesTheCodeOfSixUnmistakableCharactersNewForEveryRoom)
{
    // A copy of the first room's code, to compare with the code after reopening.
    const QString code = room.roomCode();
    EXPECT_TRUE(room.address().startsWith("http://"));
    EXPECT_TRUE(room.address().endsWith(QStringLiteral(":%1/?code=%2").arg(room.port()).arg(code)));
    EXPECT_GE(room.port(), 8620);
    EXPECT_LE(room.port(), 8640);
    ASSERT_EQ(code.size(), 6);
    for (QChar c : code)
        EXPECT_FALSE(QStringLiteral("0O1IL").contains(c)) << code.toStdString();
    room.close();
    ASSERT_TRUE(room.open(fixedRounds()));
    EXPECT_NE(room.roomCode(), code);
}

TEST_F(RoomTest, SocketFromAnotherSitesPageIsTurnedAway)
{
    PhoneClient stranger(room.port(), "http://elsewhere.example:80");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !stranger.connected(); }, 3000));
}
