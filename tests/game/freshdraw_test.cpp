// Fresh questions first, against the core with a plain stand-in for the history: a round draws
// among its category's least asked questions, and without a history exactly as before.
#include "coregame.h"
#include "questiondraw.h"
#include "questionsasked.h"
#include "roundtable.h"
#include <set>

namespace {

// Counts the questions of every finished game, as a history of past games would.
struct CountingHistory : QuestionsAsked {
    std::array<int, 401> counts{};
    bool known = true;
    std::optional<std::vector<int>> timesAsked(int first, int last) override
    {
        if (!known)
            return std::nullopt;
        return std::vector<int>(counts.begin() + first, counts.begin() + last + 1);
    }
};

struct FreshDraw : CoreGame {
    FreshDraw() : CoreGame(23) {}
    CountingHistory history;

    void SetUp() override
    {
        CoreGame::SetUp();
        game.setQuestionsAsked(&history);
        QObject::connect(&game, &Game::finished, [this] {
            for (const RoundRecord& r : game.record())
                history.counts[std::size_t(r.questionNumber)] += 1;
        });
    }
    // A game won in twenty right answers; its question numbers in round order.
    std::vector<int> wonGame()
    {
        startAndAsk();
        answerRightUntil(20);
        game.answer(Game::A);
        std::vector<int> asked;
        for (const RoundRecord& r : game.record())
            asked.push_back(r.questionNumber);
        game.playAgain();
        return asked;
    }
};

TEST_F(FreshDraw, TwentyGamesMeetEveryQuestionOnceAndTheTwentyFirstStartsOver)
{
    std::set<int> met;
    for (int g = 1; g <= 20; ++g)
        for (int q : wonGame())
            ASSERT_TRUE(met.insert(q).second) << "question " << q << " again in game " << g;
    EXPECT_EQ(met.size(), 400u);

    const std::vector<int> again = wonGame(); // every question now asked once: any may come
    ASSERT_EQ(again.size(), 20u);
    for (int round = 1; round <= 20; ++round) {
        EXPECT_GE(again[std::size_t(round - 1)], 20 * round - 19);
        EXPECT_LE(again[std::size_t(round - 1)], 20 * round);
    }
    const std::vector<int> third = wonGame(); // the 21st game's questions are not drawn again
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_NE(third[i], again[i]) << "round " << i + 1;
}

// The same seed draws the same questions with no history, with one that cannot be known, and
// with one where every question was asked equally often.
TEST(FreshDrawPlain, WithoutADifferenceInCountsTheDrawIsThePlainOne)
{
    auto questions = [](QuestionsAsked* asked) {
        Random random(5);
        std::vector<int> drawn;
        for (int i = 0; i < 200; ++i)
            drawn.push_back(QuestionDraw::draw(i % 20 + 1, random.uniform(), asked));
        return drawn;
    };
    std::vector<int> plain;
    Random random(5);
    for (int i = 0; i < 200; ++i)
        plain.push_back(RoundTable::drawQuestion(i % 20 + 1, random.uniform()));

    CountingHistory unknown;
    unknown.known = false;
    CountingHistory even;
    even.counts.fill(3);
    EXPECT_EQ(questions(nullptr), plain);
    EXPECT_EQ(questions(&unknown), plain);
    EXPECT_EQ(questions(&even), plain);
}

struct LeastCase {
    std::vector<int> counts; // questions 41 to 60
    double u;
    int expected;
};

TEST(FreshDrawPick, PicksUniformlyAmongTheLeastAsked)
{
    std::vector<int> oneFresh(20, 2);
    oneFresh[7] = 1; // question 48
    std::vector<int> twoFresh(20, 1);
    twoFresh[0] = 0;  // question 41
    twoFresh[19] = 0; // question 60
    const LeastCase cases[] = {
        {oneFresh, 0.0, 48}, {oneFresh, 0.999, 48},
        {twoFresh, 0.0, 41}, {twoFresh, 0.49, 41}, {twoFresh, 0.5, 60}, {twoFresh, 0.999, 60},
        {std::vector<int>(20, 4), 0.0, 41}, {std::vector<int>(20, 4), 0.5, 51}, {std::vector<int>(20, 4), 0.999, 60},
    };
    for (const LeastCase& c : cases)
        EXPECT_EQ(QuestionDraw::leastAsked(41, c.counts, c.u), c.expected) << "u " << c.u;
}

} // namespace
