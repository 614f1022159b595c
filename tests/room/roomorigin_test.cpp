// Whose page may open the room's socket: the Origin must name exactly the Host the request was
// sent to, with http; every other origin is refused before the socket opens.
#include "rawphone.h"
#include "roomfixture.h"

namespace {

// Host and origin are templates because the room's port is known only once it is open; the test
// puts it in for %port%.
struct OriginCase {
    const char* what;
    const char* host;   // %port% is the room's
    const char* origin; // empty: none sent
    bool opens;
};

const OriginCase originCases[] = {
    {"the page's own", "127.0.0.1:%port%", "http://127.0.0.1:%port%", true},
    {"none (no browser)", "127.0.0.1:%port%", "", true},
    {"the host in capitals", "kolibrix.local:%port%", "http://KOLIBRIX.LOCAL:%port%", true},
    {"IPv6", "[::1]:%port%", "http://[::1]:%port%", true},
    {"same host, another port", "127.0.0.1:%port%", "http://127.0.0.1:8000", false},
    {"another host, same port", "127.0.0.1:%port%", "http://elsewhere.example:%port%", false},
    {"another host without a port", "127.0.0.1:%port%", "http://elsewhere.example", false},
    {"the host without its port", "127.0.0.1:%port%", "http://127.0.0.1", false},
    {"https", "127.0.0.1:%port%", "https://127.0.0.1:%port%", false},
    {"null", "127.0.0.1:%port%", "null", false},
    {"a trailing slash", "127.0.0.1:%port%", "http://127.0.0.1:%port%/", false},
    {"the host as a prefix", "127.0.0.1:%port%", "http://127.0.0.1:%port%.elsewhere.example", false},
    {"another IPv6 host", "[::1]:%port%", "http://[::2]:%port%", false},
    {"ws scheme", "127.0.0.1:%port%", "ws://127.0.0.1:%port%", false},
};

class OriginTest : public RoomTest, public ::testing::WithParamInterface<OriginCase> {};

TEST_P(OriginTest, OpensTheSocketOnlyForThePagesOwnOrigin)
{
    const OriginCase& c = GetParam();
    const QByteArray port = QByteArray::number(room.port());
    // Connects by port alone, so a row's Host, such as kolibrix.local, is only header text and
    // needs no name lookup.
    RawPhone phone(room.port());
    const QByteArray status = phone.upgrade(QByteArray(c.host).replace("%port%", port),
                                            QByteArray(c.origin).replace("%port%", port));
    // A refused request must also lose its connection, not just receive the 403; there is no
    // socket left to join through, so the case ends here.
    if (!c.opens) {
        EXPECT_TRUE(status.startsWith("HTTP/1.1 403")) << c.what << ": " << status.constData();
        EXPECT_TRUE(phone.closedWithin(2000)) << c.what;
        return;
    }
    // Status 101 switches the connection to WebSocket; the join below can be sent only after it.
    ASSERT_TRUE(status.startsWith("HTTP/1.1 101")) << c.what << ": " << status.constData();
    // Joining shows that the accepted socket really carries messages to the room.
    phone.sendText({{"type", "join"}, {"code", room.roomCode()}, {"name", "Anna"}});
    EXPECT_FALSE(phone.waitFor("welcome").isEmpty()) << c.what;
    EXPECT_EQ(room.players().size(), 1u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, OriginTest, ::testing::ValuesIn(originCases),
                         [](const auto& info) { return "row" + std::to_string(info.index); });

} // namespace
