// A lesson's class on the room's real port: two teams, phones near the room and phones 150 ms
// away each way (a delaying relay on loopback), two children with Mehr Zeit. Each phone taps the
// right answer a fixed time after the question reached it; what each child and each team wins
// is written below as the round table and the fair clock make it, within the one tenth that
// answers at the same moment may differ by.
#include "classrules.h"
#include "delayproxy.h"
#include "roomfixture.h"
#include "screenphone.h"

namespace {

struct PlanRow {
    const char* name;
    int team;      // 1: Team Rot, 2: Team Blau
    bool far;      // behind the 150 ms relay
    int ownTime;   // tenths of the class's time: 10, 15 (1,5×) or 20 (2×)
    int tapMs;     // from the question reaching the phone to its tap
    int wonTenths; // what one round of band 1 or 2 gives (60 points, less 0,1 a tenth)
};

// Rounds 1 and 2 are worth 60 points less 0,1 for every tenth of one's own time.
const PlanRow Plan[] = {
    {"Nah 1", 1, false, 10, 1550, 585},
    {"Fern 1", 1, true, 10, 1550, 585},
    {"Nah 2", 2, false, 10, 1550, 585},
    {"Fern 2", 2, true, 10, 1550, 585},
    {"Nah 3", 1, false, 10, 3050, 570},
    {"Fern 3", 2, true, 10, 4050, 560},
    {"Mehr Zeit fern", 1, true, 15, 2300, 585},  // 2,3 s of 45 are 1,53 s of 30
    {"Mehr Zeit nah", 2, false, 20, 3100, 585}, // 3,1 s of 60 are 1,55 s of 30
};
// A team's points are the mean of its members' in each round: Rot (585 · 3 + 570) / 4,
// Blau (585 · 3 + 560) / 4, in tenths.
constexpr int RotPerRound = 581, BlauPerRound = 579;

class LessonPlan : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(room.open(fixedRounds(2)));
        ASSERT_TRUE(room.setTeams(2));
        proxy = std::make_unique<DelayProxy>(room.port(), 150);
        ASSERT_NE(proxy->port(), 0);
        QObject::connect(&ticker, &QTimer::timeout, &room, &ClassRoom::tick);
        ticker.start(100);
    }
    void seat(const PlanRow& row)
    {
        phones.push_back(std::make_unique<ScreenPhone>(row.far ? proxy->port() : room.port(),
                                                       ScreenPhone::Habits{row.tapMs}));
        ScreenPhone& p = *phones.back();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.upgraded(); }, 3000)) << row.name;
        p.sendText({{"type", "join"}, {"code", room.roomCode()}, {"name", row.name}, {"team", row.team}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.token.isEmpty(); }, 3000)) << row.name;
        const RoomPlayer seated = player(row.name);
        EXPECT_EQ(seated.team, row.team) << row.name;
        ASSERT_TRUE(room.setOwnTime(seated.id, row.ownTime)) << row.name;
    }
    RoomPlayer player(const QString& name) const
    {
        for (const RoomPlayer& p : room.players())
            if (p.name == name)
                return p;
        return RoomPlayer();
    }
    int teamPoints(int team) const
    {
        for (const TeamRankEntry& t : room.teamRanking())
            if (t.team == team)
                return t.points;
        return -1;
    }
    void playRound()
    {
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.answeredCount() == int(phones.size()); }, 10000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return room.phase() == ClassRoom::Phase::Verdict; }, 2000));
    }

    Random random{11};
    ClassRoom room{random};
    std::unique_ptr<DelayProxy> proxy;
    std::vector<std::unique_ptr<ScreenPhone>> phones;
    QTimer ticker; // the window's timer
};

TEST_F(LessonPlan, EveryChildAndTeamWinsWhatThePlanSaysWhateverTheirNetworkAndTime)
{
    for (const PlanRow& row : Plan)
        seat(row);
    QTest::qWait(2600); // the room has measured every phone's round trip a few times
    ASSERT_TRUE(room.start());
    playRound();
    room.next();
    playRound();

    for (const PlanRow& row : Plan) {
        const RoomPlayer p = player(row.name);
        ASSERT_EQ(p.rounds.size(), 2u) << row.name;
        for (int r = 0; r < 2; ++r) {
            EXPECT_TRUE(p.rounds[std::size_t(r)].right()) << row.name << " round " << r + 1;
            EXPECT_NEAR(p.rounds[std::size_t(r)].pointsWon, row.wonTenths, 1) << row.name << " round " << r + 1;
        }
        EXPECT_NEAR(p.points, 2 * row.wonTenths, 2) << row.name;
    }
    // Those who tapped 1,55 s after the question reached them, near or far, with their own time
    // or the class's, won within one tenth of each other in each round.
    for (int r = 0; r < 2; ++r) {
        int lowest = 1 << 20, highest = 0;
        for (const PlanRow& row : Plan)
            if (row.wonTenths == 585) {
                const int won = player(row.name).rounds[std::size_t(r)].pointsWon;
                lowest = std::min(lowest, won);
                highest = std::max(highest, won);
            }
        EXPECT_LE(highest - lowest, 1) << "round " << r + 1;
    }
    EXPECT_NEAR(teamPoints(1), 2 * RotPerRound, 2);
    EXPECT_NEAR(teamPoints(2), 2 * BlauPerRound, 2);
    ASSERT_EQ(room.teamRanking().size(), 2u);
    EXPECT_EQ(room.teamRanking().front().team, 1);
}

} // namespace
