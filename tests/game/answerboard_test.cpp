/*
 * Tests the four answer fields and the two jokers, some cases on the board alone, others through
 * clicks and transition ticks as in a game. Labela carries the right answer throughout: a shuffle
 * moves the labels between slots, so a case tells right from wrong by label, wherever it stands.
 * The cases about chance count many draws and allow a tolerance around the expected share.
 */
#include "gameplay.h"
#include "units.h"
#include <map>
#include <set>

namespace {

using AnswerBoardTest = GamePlay;

TEST(AnswerLayouts, EveryLayoutPutsTheFourFieldsIntoFourSlots)
{
    for (const auto& layout : AnswerBoard::Layouts)
        EXPECT_EQ(std::set<AnswerBoard::Slot>(layout.begin(), layout.end()).size(), 4u);
}

TEST_F(AnswerBoardTest, ShuffleMovesEveryFieldOntoASlotAndNeverTwoOntoOne)
{
    const std::set<std::pair<double, double>> allSlots = {{600, 4320}, {4440, 4320}, {600, 5280}, {4440, 5280}};
    for (int i = 0; i < 50; ++i) {
        w.window->board().ShuffleAnswers();
        std::set<std::pair<double, double>> used;
        for (Label* field : ui.answerFields())
            used.insert({field->Left(), field->Top()});
        // Two fields on one slot would leave only three entries, so equality rules out overlaps as
        // well as wrong places. The doubles are compared exactly, so positions must come back in
        // unrounded twips.
        EXPECT_EQ(used, allSlots);
    }
}

TEST_F(AnswerBoardTest, RightAnswerStandsBottomRightThreeTimesAsOftenAsBottomLeft)
{
    std::map<std::pair<double, double>, int> count;
    // At 16000 draws a share of 3/8 has a standard deviation of about 0.004, so 0.02 is some five
    // of them: 5680 to 6320 hits pass, around an expected 6000.
    const int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        w.window->board().ShuffleAnswers();
        ++count[{ui.Labela->Left(), ui.Labela->Top()}];
    }
    const auto share = [&](double left, double top) { return count[{left, top}] / double(draws); };
    // Expected shares 3/8, 2/8, 2/8, 1/8 of the eight layouts.
    EXPECT_NEAR(share(4440, 5280), 3 / 8.0, 0.02);
    EXPECT_NEAR(share(600, 4320), 2 / 8.0, 0.02);
    EXPECT_NEAR(share(4440, 4320), 2 / 8.0, 0.02);
    EXPECT_NEAR(share(600, 5280), 1 / 8.0, 0.02);
}

TEST_F(AnswerBoardTest, HoverLightsOneFieldUntilTheAnswerLocksTheColours)
{
    startGame();
    showQuestion();
    movePointerOnto(ui.Labelb);
    EXPECT_TRUE(isColour(ui.Labelb, Colours::AnswerHover));
    EXPECT_TRUE(isColour(ui.Labela, Colours::AnswerNormal));
    movePointerOnto(ui.Labelc);
    EXPECT_TRUE(isColour(ui.Labelc, Colours::AnswerHover));
    EXPECT_TRUE(isColour(ui.Labelb, Colours::AnswerNormal));
    movePointerOnto(ui.Image28); // not a reset element: the highlight stays
    EXPECT_TRUE(isColour(ui.Labelc, Colours::AnswerHover));
    movePointerOnto(ui.Label1);
    for (Label* field : ui.answerFields())
        EXPECT_TRUE(isColour(field, Colours::AnswerNormal));

    movePointerOnto(ui.Labela);
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    // Before the answer these two moves would light Labelb and then turn every field back to
    // normal, Labela included; now both must leave the colours alone.
    movePointerOnto(ui.Labelb);
    movePointerOnto(ui.Label1);
    EXPECT_TRUE(isColour(ui.Labela, Colours::Green));
    EXPECT_TRUE(isColour(ui.Labelb, Colours::AnswerNormal));
}

TEST_F(AnswerBoardTest, AJokerLeavesTheRightAnswerAndOneOtherAndBlocksTheSecond)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Image29));
    EXPECT_FALSE(ui.Image29->isVisible());
    EXPECT_TRUE(ui.Image28->isVisible());
    // Only the spent joker disappears; the other stays in sight, disabled for this question.
    EXPECT_FALSE(ui.Image28->isEnabled());
    EXPECT_EQ(state.JokersLeft, 1);
    EXPECT_TRUE(ui.Labela->isVisible());
    int shown = 0;
    for (Label* field : ui.answerFields())
        shown += field->isVisible();
    EXPECT_EQ(shown, 2);

    // The blocked joker takes no click.
    clickLikePlayer(ui.Image28);
    EXPECT_EQ(state.JokersLeft, 1);
    // The remaining fields still light up.
    Label* other = ui.Labelb->isVisible() ? ui.Labelb : ui.Labelc->isVisible() ? ui.Labelc : ui.Labeld;
    movePointerOnto(other);
    EXPECT_TRUE(isColour(other, Colours::AnswerHover));

    // The next round shows all four fields and the unused joker can be used again.
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    // The first tick after a right answer already frees the unused joker, while the spent one
    // stays gone.
    flow.TransitionTick();
    EXPECT_TRUE(ui.Image28->isEnabled());
    EXPECT_FALSE(ui.Image29->isVisible());
    showQuestion();
    for (Label* field : ui.answerFields())
        EXPECT_TRUE(field->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.Image28));
    EXPECT_EQ(state.JokersLeft, 0);
}

TEST_F(AnswerBoardTest, EachWrongAnswerStaysWithAJokerAboutAThirdOfTheTime)
{
    std::map<Label*, int> stays;
    const int games = 600;
    for (int i = 0; i < games; ++i) {
        // No game is started here, so fields and joker count are put back by hand; otherwise a
        // field hidden in one pass would still be hidden in the next.
        for (Label* field : ui.answerFields())
            field->show();
        state.JokersLeft = 2;
        w.window->board().UseJoker(ui.Image28);
        ASSERT_TRUE(ui.Labela->isVisible());
        for (Label* field : {ui.Labelb, ui.Labelc, ui.Labeld})
            stays[field] += field->isVisible();
    }
    // Each wrong field is expected to stay 200 times in 600; the tolerance admits about 158 to
    // 242.
    for (Label* field : {ui.Labelb, ui.Labelc, ui.Labeld})
        EXPECT_NEAR(stays[field] / double(games), 1 / 3.0, 0.07) << field->objectName().toStdString();
}

TEST_F(AnswerBoardTest, AJokerAfterTheAnswerDoesNothingAndStaysUnused)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labela)); // "Richtig": the jokers can still be reached
    // The click does reach the joker, so ignoring it is up to the game.
    ASSERT_TRUE(clickLikePlayer(ui.Image28));
    EXPECT_EQ(state.JokersLeft, 2);
    EXPECT_TRUE(ui.Image28->isVisible());
    EXPECT_TRUE(ui.Labelb->isVisible() && ui.Labelc->isVisible() && ui.Labeld->isVisible());
}

TEST_F(AnswerBoardTest, AJokerAfterTheGameDoesNothing)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    // Calls the handler directly, so the rule is checked there, whatever a click would hit after
    // the lost game.
    flow.JokerClicked(ui.Image28);
    EXPECT_EQ(state.JokersLeft, 2);
}

TEST_F(AnswerBoardTest, AJokerUnderwayToTheNextQuestionWorksOnItAndItsClockStillRuns)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    flow.TransitionTick(); // step 1: round 2 waits under its category panel; the jokers lie below it
    ASSERT_TRUE(clickLikePlayer(ui.Image28));
    EXPECT_EQ(state.JokersLeft, 1);
    // Two more ticks open the question. The fields the joker hid must stay hidden through them,
    // and the clock must start although a joker was spent beforehand.
    flow.TransitionTick();
    flow.TransitionTick();
    EXPECT_TRUE(flow.questionOpen());
    EXPECT_TRUE(ui.Timer2->isActive());
    int shown = 0;
    for (Label* field : ui.answerFields())
        shown += field->isVisible();
    EXPECT_EQ(shown, 2);
}

} // namespace
