// A round's picture on the phones, through real sockets: told to each phone after the round's
// question when the teacher chose "Bilder auf den Handys", served under its own path only while
// its round is open and only that path; nothing at all when the phones show no pictures.
#include "roomfixture.h"
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

// The whole reply to one request; the room's server runs in this thread, so the waits let it work.
QByteArray fetch(int port, const QByteArray& target)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    if (!QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000))
        return QByteArray();
    socket.write("GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    (void)QTest::qWaitFor([&] {
        reply += socket.readAll();
        return socket.state() != QAbstractSocket::ConnectedState;
    }, 5000);
    return reply + socket.readAll();
}

QByteArray bodyOf(const QByteArray& reply) { return reply.mid(reply.indexOf("\r\n\r\n") + 4); }

// 700 KB behind a PNG's first bytes: more than one piece of what the room writes at a time.
QByteArray largePicture()
{
    QByteArray bytes(700'000, Qt::Uninitialized);
    QRandomGenerator random(5);
    for (char& c : bytes)
        c = char(random.bounded(256));
    return QByteArray::fromHex("89504e470d0a1a0a") + bytes;
}

class RoomPictures : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        room.setClock(RoomClock::stepped());
        std::vector<ClassQuestion> rounds = fixedRounds(3);
        rounds[0].question.picture = {picture, QStringLiteral("Oben orange, unten blau"), QStringLiteral("x.png"), "png"};
        room.setPicturesOnPhones(GetParam());
        ASSERT_TRUE(room.open(rounds));
        phone = std::make_unique<PhoneClient>(room.port());
        ASSERT_TRUE(phone->openedInTime());
        ASSERT_TRUE(phone->joinAs(room.roomCode(), QStringLiteral("Anna")));
        ASSERT_TRUE(room.start());
        ASSERT_FALSE(phone->waitForRound(1).isEmpty());
    }
    QJsonObject pictureMessage(std::size_t after = 0) { return phone->waitFor(QStringLiteral("picture"), after); }
    bool toldAPicture(std::size_t after = 0) const
    {
        for (std::size_t i = after; i < phone->received.size(); ++i)
            if (phone->received[i].value("type").toString() == QStringLiteral("picture"))
                return true;
        return false;
    }

    const QByteArray picture = largePicture();
    Random random{31};
    ClassRoom room{random};
    std::unique_ptr<PhoneClient> phone;
};

TEST_P(RoomPictures, TheRunningRoundsPictureIsServedUnderItsOwnPathOnly)
{
    if (!GetParam()) {
        QTest::qWait(300); // the picture's message would come right behind the round's
        EXPECT_FALSE(toldAPicture());
        EXPECT_TRUE(fetch(room.port(), "/bild/1-0000000000000000.png").startsWith("HTTP/1.1 404"));
        return;
    }
    const QJsonObject told = pictureMessage();
    ASSERT_FALSE(told.isEmpty());
    const QByteArray src = told.value("src").toString().toLatin1();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^/bild/1-[0-9a-f]{16}\\.png$")).match(QString::fromLatin1(src)).hasMatch()) << src.data();
    EXPECT_EQ(told.value("text").toString(), QStringLiteral("Oben orange, unten blau"));
    const QByteArray reply = fetch(room.port(), src);
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.left(200).data();
    EXPECT_TRUE(reply.contains("\r\nContent-Type: image/png\r\n"));
    EXPECT_TRUE(reply.contains("\r\nContent-Length: 700008\r\n"));
    EXPECT_TRUE(reply.contains("Content-Security-Policy: default-src 'none'"));
    EXPECT_TRUE(reply.contains("Cache-Control: no-store"));
    EXPECT_EQ(bodyOf(reply), picture);
    for (const QByteArray& other : {src + "x", src.chopped(4) + ".jpg", QByteArray("/bild/1-0000000000000000.png"),
                                    QByteArray("/bild/"), QByteArray("/bild/../index.html"), "/bild" + src.mid(5, 3)})
        EXPECT_TRUE(fetch(room.port(), other).startsWith("HTTP/1.1 404")) << other.data();
}

TEST_P(RoomPictures, ARoundsPictureIsGoneWithItsRound)
{
    const QByteArray src = pictureMessage().value("src").toString().toLatin1();
    const std::size_t before = phone->received.size();
    phone->answer(1, phone->slotOf(phone->waitForRound(1), QStringLiteral("Richtig 1")));
    ASSERT_FALSE(phone->waitFor(QStringLiteral("verdict"), before).isEmpty());
    if (!src.isEmpty())
        EXPECT_TRUE(fetch(room.port(), src).startsWith("HTTP/1.1 404"));
    const std::size_t beforeSecond = phone->received.size();
    room.next();
    ASSERT_FALSE(phone->waitForRound(2).isEmpty());
    QTest::qWait(300);
    EXPECT_FALSE(toldAPicture(beforeSecond)); // round 2 has no picture
}

INSTANTIATE_TEST_SUITE_P(OnAndOff, RoomPictures, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "onThePhones" : "boardOnly"; });

} // namespace
