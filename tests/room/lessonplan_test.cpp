// A lesson's class of 57 on the room's real port: two teams, phones near the room and ten phones
// 150 ms away each way (a delaying relay on loopback), two children with Mehr Zeit. Each phone taps the
// right answer a fixed time after the question reached it; what each child and each team wins
// is written below as the round table and the fair clock make it, within the one tenth that
// answers at the same moment may differ by.
#include "classrules.h"
#include "delayproxy.h"
#include "roomfixture.h"
#include "screenphone.h"
#include <array>

namespace {

struct PlanRow {
    const char* name; // the children of a row are "<name> 1", "<name> 2" …
    int children;
    int team;      // 1: Team Rot, 2: Team Blau
    bool far;      // behind the 150 ms relay
    int ownTime;   // tenths of the class's time: 10, 15 (1,5×) or 20 (2×)
    int tapMs;     // from the question reaching the phone to its tap
    int wonTenths; // what one round of band 1 or 2 gives (60 points, less 0,1 a tenth)
};

// Rounds 1 and 2 are worth 60 points less 0,1 for every tenth of one's own time.
const PlanRow Plan[] = {
    {"Nah Rot", 20, 1, false, 10, 1550, 585},
    {"Fern Rot", 4, 1, true, 10, 1550, 585},
    {"Nah Blau", 20, 2, false, 10, 1550, 585},
    {"Fern Blau", 4, 2, true, 10, 1550, 585},
    {"Langsam Rot", 6, 1, false, 10, 3050, 570},
    {"Langsam Blau", 1, 2, true, 10, 4050, 560},
    {"Mehr Zeit fern", 1, 1, true, 15, 2300, 585}, // 2,3 s of 45 are 1,53 s of 30
    {"Mehr Zeit nah", 1, 2, false, 20, 3100, 585}, // 3,1 s of 60 are 1,55 s of 30
};
constexpr int Children = 57, FarChildren = 10;
// A team's points are the mean of its members' in each round, to a tenth, in tenths:
// Rot (25 · 585 + 6 · 570) / 31 = 582,1, Blau (25 · 585 + 560) / 26 = 584,0.
constexpr int RotPerRound = 582, BlauPerRound = 584;

QString childName(const PlanRow& row, int n) { return QStringLiteral("%1 %2").arg(QString::fromUtf8(row.name)).arg(n); }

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
    void seat(const PlanRow& row, const QString& name)
    {
        phones.push_back(std::make_unique<ScreenPhone>(row.far ? proxy->port() : room.port(),
                                                       ScreenPhone::Habits{row.tapMs}));
        ScreenPhone& p = *phones.back();
        ASSERT_TRUE(QTest::qWaitFor([&] { return p.upgraded(); }, 3000)) << name.toStdString();
        p.sendText({{"type", "join"}, {"code", room.roomCode()}, {"name", name}, {"team", row.team}});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.token.isEmpty(); }, 3000)) << name.toStdString();
        const RoomPlayer seated = player(name);
        EXPECT_EQ(seated.team, row.team) << name.toStdString();
        ASSERT_TRUE(room.setOwnTime(seated.id, row.ownTime)) << name.toStdString();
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
    int children = 0, far = 0;
    for (const PlanRow& row : Plan)
        for (int n = 1; n <= row.children; ++n, ++children, far += row.far ? 1 : 0)
            ASSERT_NO_FATAL_FAILURE(seat(row, childName(row, n)));
    ASSERT_EQ(children, Children);
    ASSERT_EQ(far, FarChildren);
    QTest::qWait(2600); // the room has measured every phone's round trip a few times
    ASSERT_TRUE(room.start());
    playRound();
    room.next();
    playRound();

    // Those who tapped 1,55 s after the question reached them, near or far, with their own time
    // or the class's, won within one tenth of each other in each round.
    std::array<int, 2> lowest{1 << 20, 1 << 20}, highest{0, 0};
    for (const PlanRow& row : Plan)
        for (int n = 1; n <= row.children; ++n) {
            const QString name = childName(row, n);
            SCOPED_TRACE(name.toStdString());
            const RoomPlayer p = player(name);
            ASSERT_EQ(p.rounds.size(), 2u);
            for (std::size_t r = 0; r < 2; ++r) {
                EXPECT_TRUE(p.rounds[r].right()) << "round " << r + 1;
                EXPECT_NEAR(p.rounds[r].pointsWon, row.wonTenths, 1) << "round " << r + 1;
                if (row.wonTenths == 585) {
                    lowest[r] = std::min(lowest[r], p.rounds[r].pointsWon);
                    highest[r] = std::max(highest[r], p.rounds[r].pointsWon);
                }
            }
            EXPECT_NEAR(p.points, 2 * row.wonTenths, 2);
        }
    for (std::size_t r = 0; r < 2; ++r)
        EXPECT_LE(highest[r] - lowest[r], 1) << "round " << r + 1;
    EXPECT_NEAR(teamPoints(1), 2 * RotPerRound, 2);
    EXPECT_NEAR(teamPoints(2), 2 * BlauPerRound, 2);
    ASSERT_EQ(room.teamRanking().size(), 2u);
    EXPECT_EQ(room.teamRanking().front().team, 2);
}

} // namespace
