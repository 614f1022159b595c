// A team's points: the mean of its members' points in each round, summed; the bonus for jokers
// left as the mean of the members'. Values in tenths of a point.
#include "teamchoice.h"
#include "teampoints.h"
#include "teamresults.h"
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A player of `team` who won `won[r]` in round r + 1; -1 stands for a round not played (before
// joining). `bonus` is the joker bonus given at the end.
RoomPlayer member(int id, int team, std::vector<int> won, int bonus = 0)
{
    RoomPlayer p;
    p.id = id;
    p.name = QStringLiteral("Kind %1").arg(id);
    p.team = team;
    p.rounds.resize(won.size());
    for (std::size_t r = 0; r < won.size(); ++r) {
        p.rounds[r].played = won[r] >= 0;
        // The -1 of a round not played is clamped here, so it takes nothing off the points: {-1,
        // 980} gives 980. Only `played` tells such a round from one played and won with 0.
        p.rounds[r].pointsWon = std::max(0, won[r]);
        p.points += std::max(0, won[r]);
    }
    p.jokerBonus = bonus;
    // The player's own points hold the bonus on top of the rounds: {600, 0} with a bonus of 5000
    // gives 5600.
    p.points += bonus;
    return p;
}

// The expected values are those of team 1 alone; players of another team may stand in the list to
// show that they are left out.
struct TeamCase {
    const char* what;
    std::vector<RoomPlayer> players;
    int round1;
    int round2;
    int total; // with the bonus
};

// GoogleTest finds this function by argument-dependent lookup, so it has to stay in TeamCase's
// namespace; a failing case is then named by its text.
void PrintTo(const TeamCase& c, std::ostream* os) { *os << c.what; }

class TeamPointsCases : public ::testing::TestWithParam<TeamCase> {};

TEST_P(TeamPointsCases, EachRoundIsTheMeanOfThoseWhoPlayedItAndTheRoundsAreSummed)
{
    const TeamCase& c = GetParam();
    EXPECT_EQ(TeamPoints::roundPoints(c.players, 1, 1), c.round1) << c.what;
    EXPECT_EQ(TeamPoints::roundPoints(c.players, 1, 2), c.round2) << c.what;
    EXPECT_EQ(TeamPoints::points(c.players, 1), c.total) << c.what;
}

// A round is divided by the members who played it. Five members: 600 + 600 + 0 + 0 + 599 = 1799, a
// fifth is 359.8, so 360; round 2 gives 1998 / 5 = 399.6, so 400. The total adds the rounded
// rounds, 760; the unrounded ones would make 759.4. The bonus is a mean too, 5000 / 2 = 2500, but
// a member without a round played counts neither in its sum nor in its divisor: 2500 / 1 stays
// 2500.
INSTANTIATE_TEST_SUITE_P(
    Teams, TeamPointsCases,
    ::testing::Values(
        TeamCase{"one member: the member's points", {member(1, 1, {600, 580})}, 600, 580, 1180},
        TeamCase{"two members, a half rounded up", {member(1, 1, {600, 0}), member(2, 1, {590, 595})}, 595, 298, 893},
        TeamCase{"five members", {member(1, 1, {600, 1000}), member(2, 1, {600, 0}), member(3, 1, {0, 0}),
                                  member(4, 1, {0, 0}), member(5, 1, {599, 998})}, 360, 400, 760},
        TeamCase{"a late joiner counts from the first round played",
                 {member(1, 1, {600, 600}), member(2, 1, {-1, 0})}, 600, 300, 900},
        TeamCase{"a late joiner who wins lifts the round", {member(1, 1, {0, 0}), member(2, 1, {-1, 980})}, 0, 490, 490},
        TeamCase{"the joker bonus is the members' mean",
                 {member(1, 1, {600, 0}, 5000), member(2, 1, {0, 0}, 0)}, 300, 0, 2800},
        TeamCase{"a member who never played brings no bonus down",
                 {member(1, 1, {600, 600}, 2500), member(2, 1, {-1, -1}, 5000)}, 600, 600, 3700},
        TeamCase{"another team's player does not count", {member(1, 1, {600, 600}), member(2, 2, {0, 0})}, 600, 600, 1200},
        TeamCase{"no members", {member(1, 2, {600, 600})}, 0, 0, 0}));

TEST(TeamPoints, MeanIsRoundedToATenthHalfUp)
{
    struct Row {
        int sum, count, mean;
    };
    // A half goes towards the larger number, not away from zero: 5 / 2 = 2.5 gives 3, but -5 / 2 =
    // -2.5 gives -2. A count of 0 gives 0 whatever the sum, so a team without players needs no
    // check of its own.
    for (const Row& r : {Row{5, 2, 3}, Row{4, 3, 1}, Row{5, 3, 2}, Row{1799, 5, 360}, Row{0, 0, 0}, Row{7, 0, 0},
                         Row{-5, 2, -2}})
        EXPECT_EQ(TeamPoints::mean(r.sum, r.count), r.mean) << r.sum << " / " << r.count;
}

TEST(TeamPoints, SmallTeamIsNotAtALossBesideALargeOne)
{
    // Two right at the same tenth against five right at the same tenth: the same points.
    std::vector<RoomPlayer> players{member(1, 1, {600}), member(2, 1, {600})};
    for (int id = 3; id <= 7; ++id)
        players.push_back(member(id, 2, {600}));
    const std::vector<TeamRankEntry> ranked = TeamPoints::ranking(TeamChoice::teams(2), players, 1);
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0].points, 600);
    EXPECT_EQ(ranked[1].points, 600);
    EXPECT_EQ(ranked[0].place, 1);
    EXPECT_EQ(ranked[1].place, 1);
    EXPECT_EQ(ranked[0].members, 2);
    EXPECT_EQ(ranked[1].members, 5);
}

TEST(TeamPoints, RankingIsByPointsBestFirstEqualPointsSharePlace)
{
    const std::vector<RoomPlayer> players{member(1, 1, {0, 100}), member(2, 2, {600, 590}), member(3, 3, {600, 590}),
                                          member(4, 4, {300, 0})};
    const std::vector<TeamRankEntry> ranked = TeamPoints::ranking(TeamChoice::teams(4), players, 2);
    ASSERT_EQ(ranked.size(), 4u);
    // The last field is what round 2 alone brought, the round asked for in the call above. Two
    // teams share place 1, so the next is third, not second. Blau stands before Grün although
    // their points are equal: ties keep the order of the teams.
    const std::vector<std::tuple<QString, int, int, int>> expected{
        {"Team Blau", 1190, 1, 590}, {"Team Grün", 1190, 1, 590}, {"Team Gelb", 300, 3, 0}, {"Team Rot", 100, 4, 100}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const auto& [name, points, place, won] = expected[i];
        EXPECT_EQ(ranked[i].name, name) << i;
        EXPECT_EQ(ranked[i].points, points) << i;
        EXPECT_EQ(ranked[i].place, place) << i;
        EXPECT_EQ(ranked[i].roundPoints, won) << i;
    }
}

TEST(TeamChoice, TwoToSixTeamsWithTheirNamesAndDistinctColoursElseNone)
{
    EXPECT_TRUE(TeamChoice::teams(0).empty());
    EXPECT_TRUE(TeamChoice::teams(1).empty());
    EXPECT_TRUE(TeamChoice::teams(7).empty());
    const std::vector<RoomTeam> six = TeamChoice::teams(6);
    ASSERT_EQ(six.size(), 6u);
    const QStringList names{"Team Rot", "Team Blau", "Team Grün", "Team Gelb", "Team Lila", "Team Türkis"};
    QSet<QString> colours;
    for (std::size_t i = 0; i < six.size(); ++i) {
        EXPECT_EQ(six[i].id, int(i) + 1);
        EXPECT_EQ(six[i].name, names[int(i)]);
        EXPECT_TRUE(QRegularExpression("^#[0-9a-f]{6}$").match(six[i].colour).hasMatch()) << six[i].colour.toStdString();
        colours.insert(six[i].colour);
    }
    // The set drops repeated values, so six entries mean six different colours.
    EXPECT_EQ(colours.size(), 6);
}

TEST(TeamChoice, TeachersNamesAreKeptAnUnfitOrRepeatedOneTakesItsDefault)
{
    // Blanks around a name are cut; the empty name, "FÜCHSE" (the first name again but for its
    // case) and the one of 30 letters fall back to the defaults of teams 2, 3 and 4. "Team Rot" is
    // free for team 5 because team 1 has a name of its own. The sixth name has no team and is
    // ignored.
    const std::vector<RoomTeam> teams =
        TeamChoice::teams(5, {"  Füchse ", "", "FÜCHSE", QString(30, 'x'), "Team Rot", "unused"});
    const QStringList expected{"Füchse", "Team Blau", "Team Grün", "Team Gelb", "Team Rot"};
    ASSERT_EQ(teams.size(), 5u);
    for (std::size_t i = 0; i < teams.size(); ++i)
        EXPECT_EQ(teams[i].name, expected[int(i)]) << i;
    // The default of a team whose default another took.
    const std::vector<RoomTeam> clash = TeamChoice::teams(2, {"Team Blau", ""});
    EXPECT_EQ(clash[1].name, "Team 2");
}

TEST(TeamResults, TeamsFollowThePlayersWithTheirPointsPlaceAndEveryMemberInACellOfItsOwn)
{
    // Team Blau's mean is (600 + 6) / 2 = 303 tenths, written as 30,3.
    std::vector<RoomPlayer> players{member(1, 2, {600}), member(2, 1, {0}), member(3, 2, {6})}; // Blau: 60 and 0,6
    players[0].name = QStringLiteral("Anna");
    players[1].name = QStringLiteral("=Bo");
    players[2].name = QStringLiteral("Cem \"C\"");
    std::vector<TeamRankEntry> ranked = TeamPoints::ranking(TeamChoice::teams(2, {"Füchse;Eulen", ""}), players, 1);
    // The comma, as the players' points have it, whatever the computer's language.
    const QLocale before;
    // The default locale belongs to the whole process, so it is put back below; the check in
    // between is an EXPECT, which does not leave the test early.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // A quote inside a field is doubled, and a name starting with = gets an apostrophe in front,
    // so that a spreadsheet takes it as text and not as a formula. The semicolon in a team's name
    // is harmless inside the quotes.
    EXPECT_EQ(TeamResults::csv(ranked, players),
              QByteArray("\r\n\"Team\";\"Punkte\";\"Platz\";\"Mitspieler\"\r\n"
                         "\"Team Blau\";\"30,3\";\"1\";\"Anna\";\"Cem \"\"C\"\"\"\r\n"
                         "\"Füchse;Eulen\";\"0,0\";\"2\";\"'=Bo\"\r\n"));
    QLocale::setDefault(before);
    // Without teams there is no heading either, though players are given.
    EXPECT_TRUE(TeamResults::csv({}, players).isEmpty());
}

} // namespace
