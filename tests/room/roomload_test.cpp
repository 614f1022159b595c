// Sixty phones answering in the same tenth: each gets the points of that tenth, none is lost.
#include "roomfixture.h"

TEST_F(RoomTest, SixtyAnswersInOneTenthEachWinThePointsOfThatTenth)
{
    for (int i = 1; i <= 60; ++i)
        phone(QStringLiteral("Kind %1").arg(i));
    ASSERT_TRUE(room.start());
    ticks(7);
    for (auto& p : phones) {
        const QJsonObject round = p->waitForRound(1);
        p->answer(1, p->slotOf(round, "Richtig 1"));
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return room.phase() == ClassRoom::Phase::Verdict; }, 10000));
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    EXPECT_EQ(room.lastVerdict().counts[0], 60);
    for (const RoomPlayer& p : room.players()) {
        EXPECT_EQ(p.points, 593) << p.name.toStdString();
        EXPECT_EQ(p.rounds[0].tenths, 7);
    }
    for (auto& p : phones)
        EXPECT_EQ(p->waitFor("verdict").value("won").toString(), "59,3");
}
