/*
 * Drives the question clock by hand, one ClockTick call per tenth of a second, and checks the
 * points, the tick count and the shrinking bar after a given number of ticks. The game is brought
 * to an open question first, because the clock acts on the question that is open. Tick 300 ends
 * the question as lost; an answer or a joker stops the clock earlier. Points in the state are
 * tenths, while the labels show them with a decimal comma.
 */
#include "gameplay.h"
#include "units.h"

namespace {

using QuestionClockTest = GamePlay;

TEST_F(QuestionClockTest, EachTickTakesTheDecayOffAndShrinksTheBar)
{
    startGame();
    showQuestion();
    tick(1);
    EXPECT_EQ(state.PointsToWin, 599);
    EXPECT_EQ(ui.Label5->Caption(), QStringLiteral("59,9"));
    EXPECT_EQ(state.ClockTenths, 1);
    // Both parts lose 13.1 a tick from their full heights of 3915 and 3990, so the back stays 75
    // taller until the face reaches zero.
    EXPECT_DOUBLE_EQ(ui.Picture1->Height(), 3915 - 13.1);
    EXPECT_DOUBLE_EQ(ui.Picture2->Height(), 3990 - 13.1);
}

TEST_F(QuestionClockTest, BarChangesColourExactlyOnTicks100To250)
{
    startGame();
    showQuestion();
    const QColor green = bgrColor(0x0000FF00);
    // Only changes are recorded, with their tick, so an early, late or extra change of colour
    // makes the lists differ. The loop stops at 299 because the next tick ends the question.
    std::vector<std::pair<int, QColor>> changes;
    QColor last = ui.Picture2->BackColor();
    EXPECT_EQ(last, green);
    for (int n = 1; n < 300; ++n) {
        clock.ClockTick();
        if (ui.Picture2->BackColor() != last) {
            last = ui.Picture2->BackColor();
            changes.emplace_back(n, last);
        }
    }
    const std::vector<std::pair<int, QColor>> expected = {
        {100, bgrColor(0x0080FFFF)}, {150, bgrColor(0x0080C0FF)}, {200, bgrColor(0x008080FF)}, {250, bgrColor(0x000000FF)}};
    EXPECT_EQ(changes, expected);
}

TEST_F(QuestionClockTest, BarNeverGoesBelowZero)
{
    startGame();
    showQuestion();
    tick(298);
    EXPECT_NEAR(ui.Picture1->Height(), 11.2, 1e-9);
    // 298 ticks leave 3915 - 3903.8 = 11.2. One more would give -1.9, so the height is held at 0,
    // while the back still has 3990 - 3916.9 = 73.1.
    tick(1);
    EXPECT_EQ(ui.Picture1->Height(), 0);
    EXPECT_NEAR(ui.Picture2->Height(), 73.1, 1e-9);
    EXPECT_TRUE(flow.questionOpen()); // 29.9 s: still running
    tick(1);
    EXPECT_GE(ui.Picture1->Height(), 0);
    EXPECT_GE(ui.Picture2->Height(), 0);
}

struct TimeOutCase {
    int round;
    const char* pointsShown;
};

class TimeOut : public GamePlay, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOut, TickThreeHundredEndsTheQuestionWithThreeHundredDecays)
{
    startGame();
    playRightUntil(GetParam().round);
    const int scoreBefore = state.Score;
    tick(299);
    ASSERT_TRUE(flow.questionOpen());
    ASSERT_TRUE(w.fakes.cues.played.count(Cue::Wrong) == 0);
    tick(1);
    EXPECT_FALSE(flow.questionOpen());
    EXPECT_EQ(ui.Label5->Caption(), QString::fromLatin1(GetParam().pointsShown));
    EXPECT_EQ(state.ClockTenths, 0);
    EXPECT_FALSE(ui.Timer2->isActive());
    EXPECT_FALSE(ui.Picture1->isVisible());
    EXPECT_FALSE(ui.Picture2->isVisible());
    EXPECT_TRUE(ui.Image33->isVisible());
    EXPECT_TRUE(isColour(ui.Labela, Colours::Green));
    // No field was clicked, so none may turn red, though the right answer is still shown in green.
    for (Label* field : {ui.Labelb, ui.Labelc, ui.Labeld})
        EXPECT_FALSE(isColour(field, Colours::Red));
    EXPECT_EQ(w.fakes.cues.played.count(Cue::Wrong), 1);
    EXPECT_EQ(state.Score, scoreBefore);
    EXPECT_EQ(state.PlayerScore, Tenths::roundToPoints(scoreBefore));
}

INSTANTIATE_TEST_SUITE_P(Bands, TimeOut,
                         ::testing::Values(TimeOutCase{1, "30"}, TimeOutCase{6, "40"}, TimeOutCase{11, "110"},
                                           TimeOutCase{16, "350"}, TimeOutCase{20, "700"}));

TEST_F(QuestionClockTest, AnAnswerInTheLastTenthIsJudgedAndNoTimeOutFollows)
{
    startGame();
    showQuestion();
    tick(299);
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    tick(5); // a stray call changes the points of no question that is still open
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    EXPECT_TRUE(isColour(ui.Labelb, Colours::Red));
    // An empty second row shows that the game was entered once and the stray ticks did not enter
    // it again.
    EXPECT_EQ(ui.lblName[1]->Caption(), QStringLiteral("No Name"));
}

TEST_F(QuestionClockTest, AJokerFreezesClockPointsAndBar)
{
    startGame();
    showQuestion();
    tick(123);
    ASSERT_TRUE(clickLikePlayer(ui.Image28));
    EXPECT_FALSE(ui.Timer2->isActive());
    EXPECT_EQ(state.ClockTenths, 123);
    EXPECT_EQ(ui.Label5->Caption(), QStringLiteral("47,7"));
    EXPECT_EQ(ui.Picture2->BackColor(), bgrColor(0x0080FFFF));
    // 123 ticks of 13.1 are 1611.3, and 600 - 123 leaves 477 tenths, shown as 47,7. The colour is
    // the one set at tick 100.
    EXPECT_NEAR(3915 - ui.Picture1->Height(), 1611.3, 1e-9);
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    EXPECT_EQ(state.Score, 477);
    EXPECT_EQ(state.ClockTenths, 0);
}

} // namespace
