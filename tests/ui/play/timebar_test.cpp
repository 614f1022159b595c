/*
 * Drives the clock of an open question tick by tick and checks what each tick costs: points, the
 * height of the time bar and its colour. The tests call the ticks themselves, so they can stop at
 * an exact count, such as 299, one short of the time out. From there they follow the ways a
 * question's clock ends: by running out, by an answer at the last moment, or frozen by a joker.
 * Points are held in tenths, so 599 is shown as 59,9.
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
    // Round 1 starts at 60 points, held as 600; one tick takes a tenth of a point off.
    EXPECT_EQ(game.pointsToWin(), 599);
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("59,9"));
    EXPECT_EQ(game.ticks(), 1);
    EXPECT_DOUBLE_EQ(ui.play.timeBar->twipsHeight(), 3915 - 13.1);
    EXPECT_DOUBLE_EQ(ui.play.timeBarBack->twipsHeight(), 3990 - 13.1);
}

TEST_F(QuestionClockTest, BarChangesColourExactlyOnTicks100To250)
{
    startGame();
    showQuestion();
    const QColor green = bgrColor(0x0000FF00);
    std::vector<std::pair<int, QColor>> changes;
    QColor last = ui.play.timeBarBack->backColor();
    EXPECT_EQ(last, green);
    // Stops at 299 because tick 300 ends the question. The bar starts green, and comparing the
    // whole list of changes also rules out a change on a tick between the four expected ones.
    for (int n = 1; n < 300; ++n) {
        game.tick();
        if (ui.play.timeBarBack->backColor() != last) {
            last = ui.play.timeBarBack->backColor();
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
    // 298 ticks of 13.1 twips take 3903.8 off 3915, leaving 11.2. The next tick would give -1.9,
    // so the height has to stop at 0, while the taller back still has 3990 - 3916.9 = 73.1.
    EXPECT_NEAR(ui.play.timeBar->twipsHeight(), 11.2, 1e-9);
    tick(1);
    EXPECT_EQ(ui.play.timeBar->twipsHeight(), 0);
    EXPECT_NEAR(ui.play.timeBarBack->twipsHeight(), 73.1, 1e-9);
    EXPECT_TRUE(game.questionOpen()); // 29.9 s: still running
    tick(1);
    EXPECT_GE(ui.play.timeBar->twipsHeight(), 0);
    EXPECT_GE(ui.play.timeBarBack->twipsHeight(), 0);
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
    const int scoreBefore = game.score();
    tick(299);
    ASSERT_TRUE(game.questionOpen());
    ASSERT_TRUE(w.fakes.cues.played.count(Cue::Wrong) == 0);
    tick(1);
    EXPECT_FALSE(game.questionOpen());
    // Tick 300 still takes its decay off before the question ends: in round 1, 60 points less 300
    // tenths are 30. These points are only shown; the score stays as it was.
    EXPECT_EQ(ui.play.pointsToWin->caption(), QString::fromLatin1(GetParam().pointsShown));
    EXPECT_EQ(game.ticks(), 0);
    EXPECT_FALSE(ui.timers.clock->isActive());
    EXPECT_FALSE(ui.play.timeBar->isVisible());
    EXPECT_FALSE(ui.play.timeBarBack->isVisible());
    EXPECT_TRUE(ui.play.wrongVerdict->isVisible());
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0000FF00));
    for (Label* field : {ui.play.answerFields[1], ui.play.answerFields[2], ui.play.answerFields[3]})
        EXPECT_FALSE(isColour(field, 0x000000FF));
    EXPECT_EQ(w.fakes.cues.played.count(Cue::Wrong), 1);
    EXPECT_EQ(game.score(), scoreBefore);
    EXPECT_EQ(game.enteredPoints(), Tenths::roundToPoints(scoreBefore));
}

INSTANTIATE_TEST_SUITE_P(Bands, TimeOut,
                         ::testing::Values(TimeOutCase{1, "30"}, TimeOutCase{6, "40"}, TimeOutCase{11, "110"},
                                           TimeOutCase{16, "350"}, TimeOutCase{20, "700"}));

TEST_F(QuestionClockTest, AnAnswerInTheLastTenthIsJudgedAndNoTimeOutFollows)
{
    startGame();
    showQuestion();
    tick(299);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    tick(5); // a stray call changes the points of no question that is still open
    // One cue in the whole list: a time out after the answer would have added a second.
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x000000FF));
    EXPECT_EQ(ui.highscore.names[1]->caption(), QStringLiteral("No Name"));
}

TEST_F(QuestionClockTest, AJokerFreezesClockPointsAndBar)
{
    startGame();
    showQuestion();
    tick(123);
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    EXPECT_FALSE(ui.timers.clock->isActive());
    EXPECT_EQ(game.ticks(), 123);
    // 600 - 123 = 477 tenths, and 123 x 13.1 = 1611.3 twips off the bar. The colour is the one set
    // at tick 100. The answer then scores exactly the frozen 477.
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("47,7"));
    EXPECT_EQ(ui.play.timeBarBack->backColor(), bgrColor(0x0080FFFF));
    EXPECT_NEAR(3915 - ui.play.timeBar->twipsHeight(), 1611.3, 1e-9);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_EQ(game.score(), 477);
    EXPECT_EQ(game.ticks(), 0);
}

} // namespace
