// Phones near the room and phones 150 ms away each way (a delaying relay on loopback), all
// tapping the right answer 1.55 s after the question reached them, win points within one tenth
// of each other; a phone that holds back its pongs to look farther away gains nothing once it
// has said "shown", and without it no more than the 500 ms the room ever takes off.
#include "delayproxy.h"
#include "roomfixture.h"
#include "screenphone.h"

namespace {

class FairRoomTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(room.open(fixedRounds())); // the room's own, monotonic clock
        proxy = std::make_unique<DelayProxy>(room.port(), 150);
        ASSERT_NE(proxy->port(), 0);
        QObject::connect(&ticker, &QTimer::timeout, &room, &ClassRoom::tick);
        ticker.start(100);
    }
    ScreenPhone& seat(const QString& name, int port, ScreenPhone::Habits habits = {})
    {
        phones.push_back(std::make_unique<ScreenPhone>(port, habits));
        ScreenPhone& p = *phones.back();
        EXPECT_TRUE(QTest::qWaitFor([&] { return p.upgraded(); }, 3000)) << name.toStdString();
        p.join(room.roomCode(), name);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !p.token.isEmpty(); }, 3000)) << name.toStdString();
        return p;
    }
    void playRound()
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return room.answeredCount() == int(phones.size()); }, 8000));
    }
    PlayerRound result(const QString& name, int round) const
    {
        for (const RoomPlayer& p : room.players())
            if (p.name == name)
                return p.rounds[std::size_t(round - 1)];
        return PlayerRound();
    }
    int roundTrip(const QString& name) const
    {
        for (const RoomPlayer& p : room.players())
            if (p.name == name)
                return p.roundTripMs;
        return -2;
    }

    const QStringList honest = {"Nah 1", "Nah 2", "Nah 3", "Fern 1", "Fern 2", "Fern 3"};
    Random random{5};
    ClassRoom room{random};
    std::unique_ptr<DelayProxy> proxy;
    std::vector<std::unique_ptr<ScreenPhone>> phones;
    QTimer ticker; // the window's timer
};

TEST_F(FairRoomTest, TheSameMomentOnTheScreenWinsTheSamePointsWhateverTheNetwork)
{
    for (const QString& name : honest)
        seat(name, name.startsWith("Nah") ? room.port() : proxy->port(), {1550});
    ScreenPhone& sly = seat("Schlau", proxy->port(), {1550, 400, 0});
    QTest::qWait(2600); // two or more pongs each
    ASSERT_TRUE(room.start());
    playRound();

    int fewest = 1000, most = 0, lowest = 1 << 20, highest = 0;
    for (const QString& name : honest) {
        const PlayerRound r = result(name, 1);
        ASSERT_TRUE(r.right()) << name.toStdString();
        EXPECT_GE(r.tenths, 15) << name.toStdString();
        EXPECT_LE(r.tenths, 16) << name.toStdString();
        fewest = std::min(fewest, r.tenths);
        most = std::max(most, r.tenths);
        lowest = std::min(lowest, r.pointsWon);
        highest = std::max(highest, r.pointsWon);
    }
    EXPECT_LE(most - fewest, 1);
    EXPECT_LE(highest - lowest, 1) << "round 1: 60 points less a tenth of a point each tenth";
    // Its pongs make it look 700 ms away, but its "shown" came when the others' did.
    EXPECT_GE(result("Schlau", 1).tenths, fewest);

    for (const char* name : {"Nah 1", "Nah 2", "Nah 3"})
        EXPECT_LT(roundTrip(name), 50) << name;
    for (const char* name : {"Fern 1", "Fern 2", "Fern 3"}) {
        EXPECT_GE(roundTrip(name), 295) << name;
        EXPECT_LT(roundTrip(name), 400) << name;
    }
    EXPECT_GE(roundTrip("Schlau"), 695);

    // Without "shown" it gains what the room takes off beyond its real 300 ms: 0.2 s at most;
    // so it does with a "shown" sent only just before its answer.
    for (const int shownAfter : {-1, 1450}) {
        sly.setHabits({1550, 400, shownAfter});
        room.next();
        playRound();
        EXPECT_GE(result("Schlau", room.round()).tenths, 13) << shownAfter;
        EXPECT_LE(result("Schlau", room.round()).tenths, 14) << shownAfter;
        for (const QString& name : honest)
            EXPECT_GE(result(name, room.round()).tenths, 15) << name.toStdString();
    }
    // A second, late "shown" does not undo the first.
    sly.setHabits({1550, 400, 0, 1450});
    room.next();
    playRound();
    EXPECT_GE(result("Schlau", room.round()).tenths, 15);
}

} // namespace
