// The class game's arithmetic on its own: the points a right answer wins in each way of scoring,
// with and without Mehr Zeit, the ranking's ties, and the rounds a lesson's choice draws.
#include "classrules.h"
#include "lessonrounds.h"
#include "questionsource.h"
#include "random.h"
#include <gtest/gtest.h>

namespace {

using ClassRules::Scoring;

// Points are in tenths, so 600 is 60 points. With FastAndRight the player's tenth is first brought
// to the class's clock as tenth x 10 / ownTime, rounded down, and the band's decay is taken off
// for each whole tenth. Band 6 after 7 tenths at ownTime 15 gives 70 / 15 = 4, and 1000 - 4 x 2 =
// 992. RightCounts and NoClock pay the band's start points at whatever tenth.
TEST(ClassRulesPoints, ARightAnswerWinsByTheWayOfScoringItsBandItsTenthAndItsPlayersOwnTime)
{
    struct Row {
        const char* what;
        Scoring scoring;
        // ownTime is in tenths of the class's time: 10 is the same time, 15 is one and a half
        // times, 20 is twice. The tenth is counted on the room's clock, so it may pass 300 for a
        // player with more time, up to 450 or 600.
        int band, tenth, ownTime, points;
    };
    const Row rows[] = {
        {"band 1 at once", Scoring::FastAndRight, 1, 0, 10, 600},
        {"band 1 after 1,2 s", Scoring::FastAndRight, 1, 12, 10, 588},
        {"band 20 after 0,3 s", Scoring::FastAndRight, 20, 3, 10, 9970},
        {"band 16 after 10 s", Scoring::FastAndRight, 16, 100, 10, 4500},
        {"band 20 at the last tenth", Scoring::FastAndRight, 20, 300, 10, 7000},
        {"1,5 times the time: 1,5 s is the class's 1 s", Scoring::FastAndRight, 20, 15, 15, 9900},
        {"twice the time: 2 s is the class's 1 s", Scoring::FastAndRight, 20, 20, 20, 9900},
        {"1,5 times the time at its own last tenth", Scoring::FastAndRight, 20, 450, 15, 7000},
        {"twice the time at its own last tenth", Scoring::FastAndRight, 20, 600, 20, 7000},
        {"1,5 times the time, 0,7 s: a whole 0,4 s of the class's", Scoring::FastAndRight, 6, 7, 15, 992},
        {"Richtig zählt, late", Scoring::RightCounts, 20, 250, 10, 10000},
        {"Richtig zählt, Mehr Zeit", Scoring::RightCounts, 7, 5, 20, 1000},
        {"Ohne Uhr after ten minutes", Scoring::NoClock, 1, 6000, 10, 600},
        {"Ohne Uhr at once", Scoring::NoClock, 11, 0, 10, 2000},
    };
    for (const Row& r : rows)
        EXPECT_EQ(ClassRules::pointsFor(r.scoring, r.band, r.tenth, r.ownTime), r.points) << r.what;
}

// A player of `points` with right answers at these tenths of the room's clock (one round each).
RoomPlayer playerWith(int id, const char* name, int points, std::vector<int> rightAt, int ownTime = 10)
{
    RoomPlayer p;
    p.id = id;
    p.name = QString::fromUtf8(name);
    // Set by hand and not summed from the rounds below, so a test can give players equal points
    // with different answer times.
    p.points = points;
    p.ownTime = ownTime;
    // The leading 0 is the right answer, the 1 in the extra round a wrong one.
    for (int tenth : rightAt)
        p.rounds.push_back({0, tenth, 0, false, -1, {}, true});
    // Were its 5 tenths counted, Ben would have 35 and Emil (60 + 0 + 5) / 2 = 32, and their
    // shared place in the ranking test would split.
    p.rounds.push_back({1, 5, 0, false, -1, {}, true}); // a wrong answer, fast: it breaks no tie
    return p;
}

TEST(ClassRulesRanking, RichtigZaehltBreaksEqualPointsByTheSecondsOfTheRightAnswersOthersShareThePlace)
{
    // Four players have 2000 points, so only the time of their right answers can part them. In the
    // class's tenths that is Anna 80, Ben 30, Dora 30 and Emil 60 x 10 / 20 = 30. Cem is the
    // fastest but has fewer points, which must keep him last.
    const std::vector<RoomPlayer> players = {
        playerWith(1, "Anna", 2000, {50, 30}),     // 8 s
        playerWith(2, "Ben", 2000, {10, 20}),      // 3 s
        playerWith(3, "Cem", 1000, {1}),
        playerWith(4, "Dora", 2000, {15, 15}),     // 3 s
        playerWith(5, "Emil", 2000, {60, 0}, 20),  // 6 s of twice the time: 3 s of the class's
    };
    struct Row {
        Scoring scoring;
        // Parallel lists in ranked order: places[i] belongs to the player ids[i].
        std::vector<int> ids, places;
    };
    // A shared place uses up the places after it: three on place 1 put Anna on 4, and four on
    // place 1 put Cem on 5. The other two ways of scoring leave equal points tied whatever the
    // times.
    const Row rows[] = {
        {Scoring::RightCounts, {2, 4, 5, 1, 3}, {1, 1, 1, 4, 5}},
        {Scoring::FastAndRight, {1, 2, 4, 5, 3}, {1, 1, 1, 1, 5}},
        {Scoring::NoClock, {1, 2, 4, 5, 3}, {1, 1, 1, 1, 5}},
    };
    for (const Row& row : rows) {
        const std::vector<RankEntry> ranked = ClassRules::ranking(players, 1, row.scoring);
        std::vector<int> ids, places;
        for (const RankEntry& e : ranked) {
            ids.push_back(e.id);
            places.push_back(e.place);
        }
        EXPECT_EQ(ids, row.ids) << int(row.scoring);
        EXPECT_EQ(places, row.places) << int(row.scoring);
    }
    EXPECT_EQ(ClassRules::rightTenths(players[4]), 30);
}

// Kolibrix's own answer "Kolibrix r" for round r; a set holds its questions with their rounds.
class FakeSource : public QuestionSource {
public:
    // Takes the round of each own question in the set's order; an empty list makes a source that
    // has only Kolibrix's questions.
    explicit FakeSource(std::vector<int> setRounds) : setRounds_(std::move(setRounds)) {}
    Question question(int round, double) override
    {
        Question q;
        // The first question of that round is found, so with {3, 3, 1} round 3 gives "Satz 1" and
        // "Satz 2" is reached only through ownQuestions(). A round not in the list gives an index
        // equal to the size, which selects the Kolibrix text.
        const std::size_t at = std::size_t(std::find(setRounds_.begin(), setRounds_.end(), round) - setRounds_.begin());
        q.text = at < setRounds_.size() ? QStringLiteral("Satz %1").arg(at + 1) : QStringLiteral("Kolibrix %1").arg(round);
        return q;
    }
    QString setName() const override { return setRounds_.empty() ? QString() : QStringLiteral("Klasse 7b"); }
    // Keeps questions that share a round, and numbers the texts by position as question() does, so
    // a text names the same question by either way.
    std::vector<OwnQuestion> ownQuestions() const override
    {
        std::vector<OwnQuestion> own;
        for (std::size_t i = 0; i < setRounds_.size(); ++i) {
            Question q;
            q.text = QStringLiteral("Satz %1").arg(i + 1);
            own.push_back({q, setRounds_[i]});
        }
        return own;
    }

private:
    std::vector<int> setRounds_;
};

QStringList textsOf(const std::vector<ClassQuestion>& rounds)
{
    QStringList texts;
    for (const ClassQuestion& q : rounds)
        texts << q.question.text;
    return texts;
}

std::vector<int> bandsOf(const std::vector<ClassQuestion>& rounds)
{
    std::vector<int> bands;
    for (const ClassQuestion& q : rounds)
        bands.push_back(q.band);
    return bands;
}

TEST(LessonRoundsBank, KolibrixsOwnSpreadTheRoundTablesBandsOverFiveTenOrTwentyRounds)
{
    // The bands are evenly spaced and end at 20: round i of n plays band i x 20 / n, so the third
    // of 5 plays 12.
    const std::pair<int, std::vector<int>> rows[] = {
        {5, {4, 8, 12, 16, 20}},
        {10, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {20, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},
    };
    FakeSource bank({});
    Random random(7);
    for (const auto& [rounds, bands] : rows) {
        const std::vector<ClassQuestion> drawn = LessonRounds::draw(bank, {LessonChoice::Order::AsInSet, rounds}, random);
        EXPECT_EQ(bandsOf(drawn), bands) << rounds;
        // Each round asks the question of its band's category.
        for (const ClassQuestion& q : drawn)
            EXPECT_EQ(q.question.text, QStringLiteral("Kolibrix %1").arg(q.band));
    }
    // A count that is not offered gives an empty list, not the nearest one: 4 is refused although
    // it divides 20.
    for (const int refused : {0, 4, 7, 21})
        EXPECT_TRUE(LessonRounds::draw(bank, {LessonChoice::Order::AsInSet, refused}, random).empty()) << refused;
}

TEST(LessonRoundsSet, ASetPlaysItsOwnQuestionsAllOrTheFirstNInItsOrderOrShuffledEachInItsRundesBand)
{
    // Rounds 3 and 7 occur twice, and the order is not that of the rounds, so dropping a duplicate
    // or sorting by band would show in the lists below.
    FakeSource set({3, 3, 1, 20, 7, 7, 2});
    Random random(11);
    const QStringList all = {"Satz 1", "Satz 2", "Satz 3", "Satz 4", "Satz 5", "Satz 6", "Satz 7"};
    using Order = LessonChoice::Order;

    const std::vector<ClassQuestion> inOrder = LessonRounds::draw(set, {Order::AsInSet, 7}, random);
    EXPECT_EQ(textsOf(inOrder), all);
    EXPECT_EQ(bandsOf(inOrder), (std::vector<int>{3, 3, 1, 20, 7, 7, 2}));
    EXPECT_EQ(textsOf(LessonRounds::draw(set, {Order::AsInSet, 3}, random)), (QStringList{"Satz 1", "Satz 2", "Satz 3"}));
    EXPECT_EQ(LessonRounds::mostRounds(set), 7);

    const std::vector<ClassQuestion> shuffled = LessonRounds::draw(set, {Order::Shuffled, 7}, random);
    // Sorting as text restores the set's order only while the numbers have one digit; "Satz 10"
    // would sort before "Satz 2".
    QStringList sorted = textsOf(shuffled);
    sorted.sort();
    EXPECT_EQ(sorted, all);                    // each once
    EXPECT_NE(textsOf(shuffled), all);          // in another order (this seed's)
    // The number after "Satz " leads back to the question's place in the set: "Satz 4" is index 3,
    // band 20.
    for (const ClassQuestion& q : shuffled)     // each keeps its band
        EXPECT_EQ(q.band, (std::vector<int>{3, 3, 1, 20, 7, 7, 2})[std::size_t(q.question.text.mid(5).toInt() - 1)]);
    EXPECT_EQ(LessonRounds::draw(set, {Order::Shuffled, 4}, random).size(), 4u);

    // Filled by Kolibrix: the round table's twenty, the set's question where it has one.
    const std::vector<ClassQuestion> filled = LessonRounds::draw(set, {Order::FilledByKolibrix, 20}, random);
    ASSERT_EQ(filled.size(), 20u);
    // Round 1 is the third entry of the set, hence "Satz 3"; round 4 is not in the set and falls
    // to Kolibrix.
    EXPECT_EQ(filled[0].question.text, QStringLiteral("Satz 3"));
    EXPECT_EQ(filled[3].question.text, QStringLiteral("Kolibrix 4"));
    EXPECT_EQ(filled[19].question.text, QStringLiteral("Satz 4"));
    EXPECT_EQ(filled[19].band, 20);

    // One round more than the set's seven questions is refused, neither shortened nor filled up in
    // this order.
    for (const int refused : {0, 8})
        EXPECT_TRUE(LessonRounds::draw(set, {Order::AsInSet, refused}, random).empty()) << refused;
}

// The limit is the number of rounds a room will open with, so a draw from a large set can still be
// played. 401 is refused although 450 questions are there, which shows that the limit decides and
// not the size of the set.
TEST(LessonRoundsSet, ASetOfMoreThan400QuestionsPlaysAtMost400Rounds)
{
    FakeSource big(std::vector<int>(450, 5));
    Random random(3);
    EXPECT_EQ(LessonRounds::mostRounds(big), 400);
    EXPECT_EQ(LessonRounds::draw(big, {LessonChoice::Order::AsInSet, 400}, random).size(), 400u);
    EXPECT_TRUE(LessonRounds::draw(big, {LessonChoice::Order::AsInSet, 401}, random).empty());
}

} // namespace
