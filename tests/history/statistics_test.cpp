// The statistics from a small history of five games, the figures worked out by hand:
//   1 Anna  12 points  R R W          questions 1, 21, 41       lost in round 3
//   2 Ben    6 points  R T            questions 2, 22           time out in round 2
//   3 Anna  30 points  R R R R W      questions 1, 21, 41, 61, 81  lost in round 5
//   4 Anna  11 points  R R T          questions 3, 23, 43       time out in round 3
//   5 Ben 5300 points  20 x R         questions 1, 21, ..., 381 won
#include "fixturegames.h"
#include "historystatistics.h"

namespace {

// Every test gets a folder and a history of its own, filled anew, so the test that clears it
// cannot disturb the others. The history is built after the base class, whose path it needs.
struct Statistics : HistoryFolder {
    GameHistory history{path};

    void SetUp() override
    {
        // One letter stands for each round played. The fourth argument shifts the question within
        // its round's block of twenty: with 2, rounds 1 to 3 ask 3, 23 and 43. The last one shows
        // up as the minute, 5 giving the 20:05 checked below. Points are passed in, not worked out
        // from the letters.
        const PlayedGame games[] = {
            fixtureGame(QStringLiteral("Anna"), 12, "RRW", 0, 1),
            fixtureGame(QStringLiteral("Ben"), 6, "RT", 1, 2),
            fixtureGame(QStringLiteral("Anna"), 30, "RRRRW", 0, 3),
            fixtureGame(QStringLiteral("Anna"), 11, "RRT", 2, 4),
            fixtureGame(QStringLiteral("Ben"), 5300, "RRRRRRRRRRRRRRRRRRRR", 0, 5),
        };
        for (const PlayedGame& g : games)
            ASSERT_TRUE(history.store(g));
    }
};

struct Share {
    int asked, right;
};

// Index 0 is round 1. Only the first `rounds` entries are compared, and `rounds` must not exceed
// the number of categories.
std::vector<Share> shares(const HistoryStatistics& s, int rounds)
{
    std::vector<Share> list;
    for (int i = 0; i < rounds; ++i)
        list.push_back({s.categories[std::size_t(i)].asked, s.categories[std::size_t(i)].right});
    return list;
}

// Comparing vectors of Share needs this operator. It is found through Share's own namespace, so
// the two have to stay together.
bool operator==(const Share& a, const Share& b) { return a.asked == b.asked && a.right == b.right; }

TEST_F(Statistics, OfAllGames)
{
    // The 3 limits lastPoints to the three newest games; every other figure still counts all five.
    const HistoryStatistics s = HistoryStatistics::compute(history, QString(), 3);
    EXPECT_EQ(s.games, 5);
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.bestPoints, 5300);
    EXPECT_DOUBLE_EQ(s.averagePoints, 1071.8); // 5359 / 5
    EXPECT_EQ(s.commonRound, 3);               // rounds reached 3, 2, 5, 3, 20
    EXPECT_EQ(s.questionsMet, 25);             // the won game's 20, and 2, 22, 3, 23, 43
    // A time out counts as asked but not right. Round 2 was asked in all five games and missed
    // only by Ben's time out: 5 and 4. Round 3 was asked in four and right in games 3 and 5: 4 and
    // 2.
    EXPECT_EQ(shares(s, 6), (std::vector<Share>{{5, 5}, {5, 4}, {4, 2}, {2, 2}, {2, 1}, {1, 1}}));
    EXPECT_DOUBLE_EQ(s.categories[1].share(), 0.8);
    EXPECT_DOUBLE_EQ(s.categories[2].share(), 0.5);
    EXPECT_EQ(s.categories[0].category, QStringLiteral("Film"));
    EXPECT_EQ(s.categories[19].category, QStringLiteral("???"));
    EXPECT_EQ(s.categories[19].asked, 1);
    EXPECT_EQ(s.lastPoints, (std::vector<int>{30, 11, 5300}));
    EXPECT_EQ(s.players, (QStringList{"Anna", "Ben"}));
    EXPECT_EQ(s.problem, QString());

    ASSERT_EQ(s.gameList.size(), 5u);
    // The list runs newest first, the reverse of the storing order, while lastPoints runs from old
    // to new.
    const QString names[] = {"Ben", "Anna", "Anna", "Ben", "Anna"};
    const int points[] = {5300, 11, 30, 6, 12};
    const int reached[] = {20, 3, 5, 2, 3};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(s.gameList[i].player, names[i]) << i;
        EXPECT_EQ(s.gameList[i].points, points[i]) << i;
        EXPECT_EQ(s.gameList[i].roundReached, reached[i]) << i;
    }
    EXPECT_EQ(s.gameList[0].when, QDateTime(QDate(2026, 12, 1), QTime(20, 5), Qt::UTC));
    EXPECT_EQ(s.gameList[0].outcome, PlayedGame::Outcome::Won);
    // Entry 2 is the third game stored, "RRRRW"; its id leads from the summary back to its five
    // rounds.
    EXPECT_EQ(history.rounds(s.gameList[2].id).size(), 5u);
}

TEST_F(Statistics, OfOneName)
{
    const HistoryStatistics s = HistoryStatistics::compute(history, QStringLiteral("Anna"));
    EXPECT_EQ(s.games, 3);
    EXPECT_EQ(s.won, 0);
    EXPECT_EQ(s.bestPoints, 30);
    EXPECT_DOUBLE_EQ(s.averagePoints, 53.0 / 3);
    EXPECT_EQ(s.commonRound, 3);
    // Her first game's three questions all recur in her second, so they add nothing: five from
    // that one and three from the last.
    EXPECT_EQ(s.questionsMet, 8); // 1, 21, 41, 61, 81, 3, 23, 43
    EXPECT_EQ(shares(s, 6), (std::vector<Share>{{3, 3}, {3, 3}, {3, 1}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_DOUBLE_EQ(s.categories[2].share(), 1.0 / 3);
    // Round 6 was never asked under this name; its share has to be 0, not the result of dividing
    // by zero.
    EXPECT_DOUBLE_EQ(s.categories[5].share(), 0.0);
    EXPECT_EQ(s.lastPoints, (std::vector<int>{12, 30, 11}));
    ASSERT_EQ(s.gameList.size(), 3u);
    EXPECT_EQ(s.gameList[0].points, 11);
    EXPECT_EQ(s.players, (QStringList{"Anna", "Ben"})); // the choice keeps every name
}

// Ben reached rounds 2 and 20 once each: the later counts as the one reached most often.
TEST_F(Statistics, OfANameWithATieOfRoundsReached)
{
    const HistoryStatistics s = HistoryStatistics::compute(history, QStringLiteral("Ben"));
    EXPECT_EQ(s.games, 2);
    EXPECT_EQ(s.won, 1);
    EXPECT_EQ(s.bestPoints, 5300);
    EXPECT_DOUBLE_EQ(s.averagePoints, 2653.0);
    EXPECT_EQ(s.commonRound, 20);
    EXPECT_EQ(s.questionsMet, 22); // the won game's 20, and 2, 22
    // Only the won game got as far as round 3, hence one asked there and one right.
    EXPECT_EQ(shares(s, 3), (std::vector<Share>{{2, 2}, {2, 1}, {1, 1}}));
}

TEST_F(Statistics, OfANameThatNeverPlayedAndOfAClearedHistory)
{
    // The elements of a braced list are evaluated from left to right, so Zoe's figures are
    // computed while the five games are still stored, and only then does the comma expression
    // clear the history and compute again. Both results must be equally empty.
    for (const HistoryStatistics& s : {HistoryStatistics::compute(history, QStringLiteral("Zoe")),
                                       (history.clear(), HistoryStatistics::compute(history))}) {
        EXPECT_EQ(s.games, 0);
        EXPECT_EQ(s.won, 0);
        EXPECT_EQ(s.bestPoints, 0);
        EXPECT_EQ(s.averagePoints, 0.0);
        EXPECT_EQ(s.commonRound, 0);
        EXPECT_EQ(s.questionsMet, 0);
        EXPECT_EQ(s.categories[0].asked, 0);
        // The category names are there without any round stored, so a chart can still be labelled.
        EXPECT_EQ(s.categories[0].category, QStringLiteral("Film"));
        EXPECT_TRUE(s.lastPoints.empty());
        EXPECT_TRUE(s.gameList.empty());
    }
}

TEST(StatisticsWithoutAHistory, SayInOneLineThatItCannotBeKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
    // A directory stands where the database file should be, so SQLite cannot open it and the
    // history has nowhere to write.
    ASSERT_TRUE(QDir().mkpath(path));
    GameHistory history(path);
    const HistoryStatistics s = HistoryStatistics::compute(history);
    EXPECT_EQ(s.problem, QStringLiteral("Der Verlauf kann hier nicht gespeichert werden."));
    // Beside the problem's text the figures are still usable: zero games, and the categories with
    // their names.
    EXPECT_EQ(s.games, 0);
    EXPECT_EQ(s.categories[3].category, QStringLiteral("Fußball"));
}

} // namespace
