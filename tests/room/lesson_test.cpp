// A lesson in the class room, played by real WebSocket clients against the real server: the
// ways of scoring, Mehr Zeit, a round without a clock that the teacher ends, and the bell.
#include "roomfixture.h"
#include <QSignalSpy>
#include <QTest>

namespace {

int idOf(const ClassRoom& room, const QString& name)
{
    for (const RoomPlayer& p : room.players())
        if (p.name == name)
            return p.id;
    return 0;
}

// Anna has the class's 30 s, Ben 1,5 times, Cem twice: each phone counts down its own time, and
// an answer at the same share of one's own time wins the same points.
TEST_F(RoomTest, MehrZeitGivesEachPhoneItsOwnClockAndTheSamePointsForTheSameShareOfIt)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    PhoneClient& cem = phone("Cem");
    ASSERT_TRUE(room.setOwnTime(idOf(room, "Ben"), 15));
    ASSERT_TRUE(room.setOwnTime(idOf(room, "Cem"), 20));
    EXPECT_FALSE(room.setOwnTime(idOf(room, "Cem"), 30)); // only 1,5 or 2 times
    ASSERT_TRUE(room.start());
    EXPECT_FALSE(room.setOwnTime(idOf(room, "Anna"), 20)); // not while a question is open
    EXPECT_EQ(anna.waitForRound(1).value("left").toInt(), 300);
    EXPECT_EQ(ben.waitForRound(1).value("left").toInt(), 450);
    EXPECT_EQ(cem.waitForRound(1).value("left").toInt(), 600);
    ticks(30);
    tap(anna, "Richtig 1");
    ticks(15);
    tap(ben, "Richtig 1");
    ticks(15);
    tap(cem, "Richtig 1");
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    for (const char* name : {"Anna", "Ben", "Cem"})
        EXPECT_EQ(player(name).points, 570) << name; // 60 points less 3 s of the class's time
    EXPECT_TRUE(room.setOwnTime(idOf(room, "Anna"), 15)); // between rounds
    ASSERT_TRUE(room.setOwnTime(idOf(room, "Anna"), 10));
    room.next();

    // Round 2: nobody answers. The class's 30 s end nothing while Ben and Cem have time left.
    ticks(305);
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Asking);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ben.waitFor("clock").value("left").toInt() == 150; }, 5000));
    std::size_t before = anna.received.size();
    anna.answer(2, anna.slotOf(anna.waitForRound(2), "Richtig 2"));
    EXPECT_EQ(anna.waitFor("refused", before).value("reason").toString(), "Deine Zeit ist um.");
    ticks(150);
    before = ben.received.size();
    ben.answer(2, ben.slotOf(ben.waitForRound(2), "Richtig 2"));
    EXPECT_EQ(ben.waitFor("refused", before).value("reason").toString(), "Deine Zeit ist um.");
    ticks(144); // tenth 599
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    tap(cem, "Richtig 2"); // at its own last tenth but one: 60 points less 29,95 s of decay, 30,1
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict); // every player answered or out of time
    EXPECT_EQ(player("Cem").points, 570 + 301);
    EXPECT_EQ(player("Anna").points, 570);
}

TEST_F(RoomTest, TheClassRoundEndsWhenEveryPlayersOwnTimeIsUp)
{
    phone("Anna");
    phone("Ben");
    ASSERT_TRUE(room.setOwnTime(idOf(room, "Ben"), 15));
    ASSERT_TRUE(room.start());
    ticks(449);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    EXPECT_EQ(room.tenthsLeft(), 0); // the board shows the class's time, which is up
    ticks(1);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict);
}

// "Richtig zählt": each right answer wins the round's start points; the faster one is ahead only
// on equal points.
TEST_F(RoomTest, RichtigZaehltGivesTheStartPointsAndRanksEqualPointsByTheirSeconds)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    PhoneClient& cem = phone("Cem");
    ASSERT_TRUE(room.setScoring(ClassRules::Scoring::RightCounts));
    ASSERT_TRUE(room.start());
    EXPECT_FALSE(room.setScoring(ClassRules::Scoring::FastAndRight)); // chosen in the lobby only
    EXPECT_EQ(room.pointsToWin(), 600);
    ticks(100);
    tap(anna, "Richtig 1");
    ticks(100);
    tap(ben, "Richtig 1");
    tap(cem, "Falsch 1 b");
    EXPECT_EQ(room.pointsToWin(), 600);
    room.next();
    tap(anna, "Falsch 2 b");
    ticks(20);
    tap(ben, "Richtig 2");
    tap(cem, "Richtig 2");
    EXPECT_EQ(player("Anna").points, 600);
    EXPECT_EQ(player("Ben").points, 1200);
    EXPECT_EQ(player("Cem").points, 600);
    const std::vector<RankEntry> ranked = room.ranking();
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].name, "Ben");
    EXPECT_EQ(ranked[1].name, "Cem"); // 2 s right against Anna's 10 s
    EXPECT_EQ(ranked[1].place, 2);
    EXPECT_EQ(ranked[2].name, "Anna");
    EXPECT_EQ(ranked[2].place, 3);
}

// "Ohne Uhr": no countdown on the phones, no end by the clock; the round ends when all have
// answered or the teacher ends it, and a right answer wins the start points however late.
TEST_F(RoomTest, OhneUhrRunsNoClockAndTheTeacherEndsTheRound)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.setScoring(ClassRules::Scoring::NoClock));
    ASSERT_TRUE(room.start());
    EXPECT_FALSE(anna.waitForRound(1).value("clock").toBool(true));
    ticks(900);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    tap(anna, "Richtig 1");
    tap(ben, "Richtig 1");
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict); // all have answered
    EXPECT_EQ(player("Anna").points, 600);
    for (const QJsonObject& m : anna.received)
        EXPECT_NE(m.value("type").toString(), "clock");
    room.next();
    tap(anna, "Richtig 2");
    ticks(3000);
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking); // Ben thinks
    room.endRoundNow();
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    EXPECT_EQ(player("Anna").points, 1200);
    EXPECT_FALSE(player("Ben").rounds[1].chosen.has_value());
}

TEST_F(RoomTest, WithTheClockTheTeachersEndOfARoundDoesNothing)
{
    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    EXPECT_TRUE(anna.waitForRound(1).value("clock").toBool(false));
    room.endRoundNow();
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
}

// The bell after round 2, while round 3 is open: the game ends with two rounds; round 3's answer,
// its points and the joker used in it are taken back.
TEST_F(RoomTest, TheBellEndsTheGameAfterTheRoundsPlayedAndTheOpenRoundDoesNotCount)
{
    PhoneClient& anna = phone("Anna");
    PhoneClient& ben = phone("Ben");
    QSignalSpy over(&room, &ClassRoom::gameEnded);
    EXPECT_FALSE(room.endEarly()); // nothing played in the lobby
    ASSERT_TRUE(room.start());
    EXPECT_FALSE(room.endEarly()); // round 1 open: no round played yet
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Asking);
    for (int r = 1; r <= 2; ++r) {
        tap(anna, QStringLiteral("Richtig %1").arg(r));
        tap(ben, QStringLiteral("Falsch %1 b").arg(r));
        room.next();
    }
    anna.joker(3, 0);
    ASSERT_FALSE(anna.waitFor("joker").isEmpty());
    tap(anna, "Richtig 3");
    EXPECT_EQ(player("Anna").points, 600 + 600 + 600);
    ASSERT_TRUE(room.endEarly());
    EXPECT_EQ(room.phase(), ClassRoom::Phase::Over);
    EXPECT_TRUE(room.endedEarly());
    ASSERT_EQ(over.count(), 1);
    EXPECT_EQ(room.rounds().size(), 2u);
    const RoomPlayer a = player("Anna");
    EXPECT_EQ(a.rounds.size(), 2u);
    EXPECT_EQ(a.jokersLeft(), 2);
    EXPECT_EQ(a.points, 600 + 600 + 5000); // two rounds and both jokers left
    EXPECT_EQ(a.rightAnswers(), 2);
    EXPECT_EQ(anna.waitFor("end").value("points").toString(), "620");
    EXPECT_EQ(ben.waitFor("end").value("place").toInt(), 2);
}

TEST_F(RoomTest, TheBellOnAVerdictKeepsThatRound)
{
    PhoneClient& anna = phone("Anna");
    ASSERT_TRUE(room.start());
    tap(anna, "Richtig 1");
    ASSERT_EQ(room.phase(), ClassRoom::Phase::Verdict);
    ASSERT_TRUE(room.endEarly());
    EXPECT_EQ(room.rounds().size(), 1u);
    EXPECT_EQ(player("Anna").points, 600 + 5000);
    EXPECT_FALSE(room.endEarly()); // once
}

} // namespace
