// The room's time is its clock's, not the count of the window's ticks: a tick late or skipped
// changes nobody's points; and the one way from the server's thread to the room is bounded.
#include "phoneinbox.h"
#include "roomfixture.h"

namespace {

class MonotonicRoomTest : public ::testing::Test {
protected:
    Random random{11};
    ClassRoom room{random}; // its own, monotonic clock
};

TEST_F(MonotonicRoomTest, AnAnswerIsJudgedAtTheTenthItArrivedWhateverTheTimerDid)
{
    ASSERT_TRUE(room.open(fixedRounds()));
    PhoneClient anna(room.port());
    PhoneClient ben(room.port());
    ASSERT_TRUE(anna.joinAs(room.roomCode(), "Anna"));
    ASSERT_TRUE(ben.joinAs(room.roomCode(), "Ben"));
    ASSERT_TRUE(room.start());
    QElapsedTimer sinceOpen;
    sinceOpen.start();
    const QJsonObject round = anna.waitForRound(1);
    QTest::qWait(1500); // no tick at all meanwhile: the window's timer held up or skipped
    const qint64 sentMs = sinceOpen.elapsed();
    anna.answer(1, anna.slotOf(round, "Richtig 1"));
    ASSERT_FALSE(anna.waitFor("taken").isEmpty());
    const RoomPlayer judged = room.players().front();
    EXPECT_GE(judged.rounds[0].tenths, (sentMs - judged.roundTripMs) / 100); // less what the fair clock takes off
    EXPECT_LE(judged.rounds[0].tenths, sentMs / 100 + 1);
    EXPECT_EQ(judged.points, 600 - judged.rounds[0].tenths); // 60 points less a tenth's decay each
    QTest::qWait(1000);
    room.tick(); // one late tick catches the clock up at once
    EXPECT_GE(room.tenths(), sinceOpen.elapsed() / 100 - 1);
    EXPECT_LE(room.tenths(), sinceOpen.elapsed() / 100 + 1);
}

} // namespace

TEST(PhoneInbox, HoldsAtMostItsMessagesAndEveryConnectionGoneAndWakesTheRoomOncePerBatch)
{
    PhoneInbox inbox(1024);
    QObject room;
    int wakes = 0;
    inbox.setReceiver(&room, [&] { ++wakes; });
    PhoneMessage m;
    for (int i = 0; i < 1024; ++i)
        ASSERT_TRUE(inbox.put({i, m, i}));
    EXPECT_FALSE(inbox.put({1024, m, 1024}));
    EXPECT_TRUE(inbox.put({7, std::nullopt, 0})); // a connection gone always goes in
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 1);
    const std::vector<PhoneInbox::Item> all = inbox.takeAll();
    ASSERT_EQ(all.size(), 1025u);
    EXPECT_EQ(all.front().connection, 0);
    EXPECT_EQ(all[1023].arrivedMs, 1023);
    EXPECT_FALSE(all.back().message.has_value());
    EXPECT_TRUE(inbox.put({1, m, 1})); // room again after it was taken
    QCoreApplication::processEvents();
    EXPECT_EQ(wakes, 2);
}
