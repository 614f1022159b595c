#include "answerplaces.h"
#include "gameplay.h"
#include "units.h"
#include <array>
#include <set>

namespace {

using AnswerBoardTest = GamePlay;

// The eight layouts as the game's rules give them: the places of answers A, B, C and D, in twips.
TEST_F(AnswerBoardTest, EachLayoutPutsTheFourFieldsInTheirPlaces)
{
    for (int layout = 1; layout <= 8; ++layout) {
        w.window->board().applyLayout(layout);
        for (std::size_t answer = 0; answer < 4; ++answer) {
            const Label* field = ui.play.answerFields[answer];
            EXPECT_EQ(QPointF(field->twipsLeft(), field->twipsTop()), AnswerPlaces::Layouts[layout - 1][answer])
                << "layout " << layout << ", answer " << char('A' + answer);
        }
    }
}

TEST_F(AnswerBoardTest, EveryStartPutsEveryFieldOntoASlotAndNeverTwoOntoOne)
{
    const std::set<std::pair<double, double>> allSlots = {{600, 4320}, {4440, 4320}, {600, 5280}, {4440, 5280}};
    for (int i = 0; i < 50; ++i) {
        game.start(QStringLiteral("Anna"));
        std::set<std::pair<double, double>> used;
        for (Label* field : ui.play.answerFields)
            used.insert({field->twipsLeft(), field->twipsTop()});
        EXPECT_EQ(used, allSlots);
    }
}

TEST_F(AnswerBoardTest, HoverLightsOneFieldUntilTheAnswerLocksTheColours)
{
    startGame();
    showQuestion();
    movePointerOnto(ui.play.answerFields[1]);
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x0080C0FF));
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x00404040));
    movePointerOnto(ui.play.answerFields[2]);
    EXPECT_TRUE(isColour(ui.play.answerFields[2], 0x0080C0FF));
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x00404040));
    movePointerOnto(ui.play.leftJoker); // not a reset element: the highlight stays
    EXPECT_TRUE(isColour(ui.play.answerFields[2], 0x0080C0FF));
    movePointerOnto(ui.play.questionText);
    for (Label* field : ui.play.answerFields)
        EXPECT_TRUE(isColour(field, 0x00404040));

    movePointerOnto(ui.play.answerFields[0]);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    movePointerOnto(ui.play.answerFields[1]);
    movePointerOnto(ui.play.questionText);
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0000FF00));
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x00404040));
}

TEST_F(AnswerBoardTest, AJokerLeavesTheRightAnswerAndOneOtherAndBlocksTheSecond)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.rightJoker));
    EXPECT_FALSE(ui.play.rightJoker->isVisible());
    EXPECT_TRUE(ui.play.leftJoker->isVisible());
    EXPECT_FALSE(ui.play.leftJoker->isEnabled());
    EXPECT_EQ(game.jokersLeft(), 1);
    EXPECT_TRUE(ui.play.answerFields[0]->isVisible());
    int shown = 0;
    for (Label* field : ui.play.answerFields)
        shown += field->isVisible();
    EXPECT_EQ(shown, 2);

    // The blocked joker takes no click.
    clickLikePlayer(ui.play.leftJoker);
    EXPECT_EQ(game.jokersLeft(), 1);
    // The remaining fields still light up.
    Label* other = ui.play.answerFields[1]->isVisible() ? ui.play.answerFields[1] : ui.play.answerFields[2]->isVisible() ? ui.play.answerFields[2] : ui.play.answerFields[3];
    movePointerOnto(other);
    EXPECT_TRUE(isColour(other, 0x0080C0FF));

    // The next round shows all four fields and the unused joker can be used again.
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    game.transitionTick();
    EXPECT_TRUE(ui.play.leftJoker->isEnabled());
    EXPECT_FALSE(ui.play.rightJoker->isVisible());
    showQuestion();
    for (Label* field : ui.play.answerFields)
        EXPECT_TRUE(field->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    EXPECT_EQ(game.jokersLeft(), 0);
}

TEST_F(AnswerBoardTest, AJokerAfterTheAnswerDoesNothingAndStaysUnused)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0])); // "Richtig": the jokers can still be reached
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_TRUE(ui.play.leftJoker->isVisible());
    EXPECT_TRUE(ui.play.answerFields[1]->isVisible() && ui.play.answerFields[2]->isVisible() && ui.play.answerFields[3]->isVisible());
}

// After "Noch mal" no game runs and no answer is locked: only the guard against a joker
// outside a game stops it.
TEST_F(AnswerBoardTest, AJokerAfterTheGameDoesNothing)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    w.window->rounds().useJoker(ui.play.leftJoker); // the end screen
    EXPECT_EQ(game.jokersLeft(), 2);
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    ASSERT_FALSE(game.answerLocked());
    w.window->rounds().useJoker(ui.play.leftJoker);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_TRUE(ui.play.rightJoker->isEnabled());
    for (Game::Answer answer : {Game::B, Game::C, Game::D})
        EXPECT_FALSE(game.removed(answer));
}

TEST_F(AnswerBoardTest, AJokerUnderwayToTheNextQuestionWorksOnItAndItsClockStillRuns)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    game.transitionTick(); // step 1: round 2 waits under its category panel; the jokers lie below it
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    EXPECT_EQ(game.jokersLeft(), 1);
    game.transitionTick();
    game.transitionTick();
    EXPECT_TRUE(game.questionOpen());
    EXPECT_TRUE(ui.timers.clock->isActive());
    int shown = 0;
    for (Label* field : ui.play.answerFields)
        shown += field->isVisible();
    EXPECT_EQ(shown, 2);
}

} // namespace
