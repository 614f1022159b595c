// The rules of the game against the core alone: no window, no display, no event loop. Time
// passes by calling the tick handlers as often as a case needs.
#include "answerlayouts.h"
#include "coregame.h"
#include "gameprobe.h"
#include <map>

namespace {

using Phase = Game::Phase;
using Outcome = Game::Outcome;

// Collects each outcome the game signals, in order, so a case can check how many came and which
// was last. Nothing clears the list, so it runs on across several games in one case.
struct GameRules : CoreGame {
    GameRules() : CoreGame(7) {}
    std::vector<Outcome> outcomes;

    void SetUp() override
    {
        CoreGame::SetUp();
        // The lambda runs inside the emitting call, so outcomes can be read right after the answer
        // or tick that caused one.
        QObject::connect(&game, &Game::outcome, [this](Outcome o) { outcomes.push_back(o); });
    }
    int removedCount() const
    {
        // A bool adds 0 or 1, so the sum is the number of answers a joker has taken away.
        int n = 0;
        for (Game::Answer a : {Game::A, Game::B, Game::C, Game::D})
            n += game.removed(a);
        return n;
    }
};

TEST_F(GameRules, OkSetsUpRoundOneAndTheFirstStepOpensTheQuestion)
{
    EXPECT_EQ(game.phase(), Phase::NoGame);
    game.start(QStringLiteral("Ben"));
    EXPECT_EQ(game.phase(), Phase::Preparing);
    EXPECT_EQ(game.player(), QStringLiteral("Ben"));
    EXPECT_EQ(game.round(), 1);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.pointsToWin(), 600);
    EXPECT_GE(game.questionNumber(), 1);
    EXPECT_LE(game.questionNumber(), 20);
    // The game starts at step 2, one tick short of step 3, which opens the question. After a right
    // answer it takes three ticks.
    EXPECT_EQ(game.transitionStep(), 2);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_FALSE(game.answerLocked());
    game.answer(Game::A); // under the category panel no answer is taken
    // Had the answer been taken, the right one would have moved the round on to 2.
    EXPECT_EQ(game.round(), 1);

    game.transitionTick();
    EXPECT_EQ(game.phase(), Phase::Asking);
    EXPECT_EQ(game.transitionStep(), 0);
}

TEST_F(GameRules, ARightAnswerScoresAndTheNextRoundFollowsInThreeSteps)
{
    startAndAsk();
    // Points are held in tenths: 600 less 10 ticks of 1 tenth leaves 590, which is 59 points.
    ticks(10);
    game.answer(Game::A);
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::Right});
    EXPECT_EQ(game.phase(), Phase::Answered);
    EXPECT_TRUE(game.answerLocked());
    EXPECT_EQ(game.score(), 590);
    // The round counts up with the answer itself, before any transition tick; the lock falls with
    // the first one.
    EXPECT_EQ(game.round(), 2);
    EXPECT_EQ(game.ticks(), 0);

    game.transitionTick(); // step 1: round 2 set up
    EXPECT_EQ(game.phase(), Phase::Preparing);
    EXPECT_FALSE(game.answerLocked());
    EXPECT_GE(game.questionNumber(), 21);
    EXPECT_LE(game.questionNumber(), 40);
    EXPECT_EQ(game.pointsToWin(), 600);
    game.transitionTick(); // step 2: nothing
    EXPECT_FALSE(game.questionOpen());
    game.transitionTick(); // step 3: the question
    EXPECT_EQ(game.phase(), Phase::Asking);
}

// These are whole points, as entered in the table. The running score is in tenths, hence the
// factor of 10 below.
struct WinCase { int jokersToUse; int points; };
class WonGame : public GameRules, public ::testing::WithParamInterface<WinCase> {};

// 5 x 60 + 5 x 100 + 5 x 200 + 4 x 500 + 1000 = 4800 points, plus 250 for every joker left.
TEST_P(WonGame, TheBonusFollowsTheJokersLeftAndTheScoreGoesToTheTable)
{
    startAndAsk();
    // Round 19's question is open after this, which leaves two rounds for two jokers. One joker
    // blocks the other until the next round, so both cannot be used in the same one.
    answerRightUntil(19);
    if (GetParam().jokersToUse >= 1)
        game.useJoker(Game::Left);
    game.answer(Game::A);
    toQuestion();
    if (GetParam().jokersToUse >= 2)
        game.useJoker(Game::Right);
    game.answer(Game::A);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(game.jokersLeft(), 2 - GetParam().jokersToUse);
    EXPECT_EQ(game.score(), GetParam().points * 10);
    EXPECT_EQ(game.enteredPoints(), GetParam().points);
    EXPECT_EQ(game.enteredName(), QStringLiteral("Anna"));
    // The twentieth right answer is reported as Won and not as Right too, so 20 answers give 19
    // Right and one Won.
    EXPECT_EQ(outcomes.size(), 20u);
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), Outcome::Right), 19);
    EXPECT_EQ(outcomes.back(), Outcome::Won);
    EXPECT_EQ(finishedGames, (std::vector<std::pair<QString, int>>{{QStringLiteral("Anna"), GetParam().points}}));
}

INSTANTIATE_TEST_SUITE_P(Jokers, WonGame, ::testing::Values(WinCase{0, 5300}, WinCase{1, 5050}, WinCase{2, 4800}));

TEST_F(GameRules, AWrongAnswerEndsTheGameWithTheScoreSoFar)
{
    startAndAsk(QStringLiteral("Cem"));
    ticks(100);                    // 50 points
    answerRightUntil(2);
    ticks(1);                      // 59.9 points to win
    game.answer(Game::C);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(outcomes, (std::vector<Outcome>{Outcome::Right, Outcome::Wrong}));
    // The 599 tenths still open in round 2 are lost. The score stays at the 500 credited in round
    // 1, entered as 50 points.
    EXPECT_EQ(game.score(), 500);
    EXPECT_EQ(game.round(), 2);
    EXPECT_EQ(game.enteredPoints(), 50);
    game.answer(Game::A); // a second answer is not taken
    EXPECT_EQ(outcomes.size(), 2u);
    EXPECT_EQ(finishedGames, (std::vector<std::pair<QString, int>>{{QStringLiteral("Cem"), 50}}));
}

// pointsLeft is in tenths, after 300 decays. Round 6 starts at 1000 and loses 2 a tick: 1000 - 600
// = 400. Round 20 loses 10 a tick: 10000 - 3000 = 7000.
struct TimeOutCase { int round; int pointsLeft; };
class TimeOut : public GameRules, public ::testing::WithParamInterface<TimeOutCase> {};

TEST_P(TimeOut, TheThreeHundredthTickEndsTheGameAfterThreeHundredDecays)
{
    startAndAsk();
    answerRightUntil(GetParam().round);
    const int scoreBefore = game.score();
    ticks(299);
    ASSERT_TRUE(game.questionOpen());
    // In the round 1 case nothing has been answered yet, and back() must not be called on an empty
    // vector.
    ASSERT_TRUE(outcomes.empty() || outcomes.back() == Outcome::Right);
    // The 300th tick takes its decay off as well as ending the game, which is why pointsLeft
    // counts 300 decays and not 299.
    ticks(1);
    EXPECT_EQ(game.phase(), Phase::Over);
    EXPECT_EQ(game.pointsToWin(), GetParam().pointsLeft);
    EXPECT_EQ(game.ticks(), 0);
    EXPECT_EQ(outcomes.back(), Outcome::Wrong);
    EXPECT_EQ(game.score(), scoreBefore);
    ticks(5); // a stray tick after the end takes nothing off
    EXPECT_EQ(game.pointsToWin(), GetParam().pointsLeft);
}

INSTANTIATE_TEST_SUITE_P(Bands, TimeOut,
                         ::testing::Values(TimeOutCase{1, 300}, TimeOutCase{6, 400}, TimeOutCase{11, 1100},
                                           TimeOutCase{16, 3500}, TimeOutCase{20, 7000}));

TEST_F(GameRules, AJokerTakesTwoWrongAnswersStopsTheClockAndBlocksTheOther)
{
    startAndAsk();
    ticks(123);
    game.useJoker(Game::Right);
    EXPECT_EQ(game.phase(), Phase::AskingStopped);
    EXPECT_TRUE(game.jokerSpent(Game::Right));
    EXPECT_EQ(game.jokersLeft(), 1);
    EXPECT_FALSE(game.removed(Game::A));
    EXPECT_EQ(removedCount(), 2);
    // 600 less 123 ticks is 477. The handler is called 50 more times, yet points and tick count
    // stand still in AskingStopped.
    ticks(50);
    EXPECT_EQ(game.pointsToWin(), 477);
    EXPECT_EQ(game.ticks(), 123);

    game.useJoker(Game::Left); // blocked until the next round
    EXPECT_EQ(game.jokersLeft(), 1);
    EXPECT_TRUE(game.jokerBlocked());

    game.answer(Game::A);
    EXPECT_EQ(game.score(), 477);
    // Setting up round 2 lifts the block and gives back the removed answers, but the spent joker
    // stays spent.
    game.transitionTick();
    EXPECT_FALSE(game.jokerBlocked());
    EXPECT_EQ(removedCount(), 0);
    toQuestion();
    game.useJoker(Game::Right); // spent
    EXPECT_EQ(game.jokersLeft(), 1);
    // The refused click on the spent joker must not have blocked the other one for this round.
    game.useJoker(Game::Left);
    EXPECT_EQ(game.jokersLeft(), 0);
}

TEST_F(GameRules, EachWrongAnswerStaysWithAJokerAboutAThirdOfTheTime)
{
    std::map<Game::Answer, int> stays;
    const int games = 600;
    for (int i = 0; i < games; ++i) {
        startAndAsk();
        game.useJoker(Game::Left);
        ASSERT_FALSE(game.removed(Game::A));
        // With two wrong answers gone exactly one stays, so the three tallies add up to the number
        // of games.
        ASSERT_EQ(removedCount(), 2);
        for (Game::Answer a : {Game::B, Game::C, Game::D})
            stays[a] += !game.removed(a);
        // No answer ends this game: playAgain drops it with its question still open.
        game.playAgain();
    }
    // Each answer should stay in about 200 of the 600 games; the tolerance of 0.07 accepts 158 to
    // 242.
    for (Game::Answer a : {Game::B, Game::C, Game::D})
        EXPECT_NEAR(stays[a] / double(games), 1 / 3.0, 0.07) << a;
}

TEST_F(GameRules, AJokerAfterTheAnswerDoesNothing)
{
    startAndAsk();
    game.answer(Game::A);
    game.useJoker(Game::Left);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_EQ(removedCount(), 0);
}

TEST_F(GameRules, AJokerOutsideAGameDoesNothing)
{
    game.useJoker(Game::Left); // before the first game
    EXPECT_EQ(game.jokersLeft(), 2);
    startAndAsk();
    game.answer(Game::B);
    game.useJoker(Game::Left); // the game is over
    EXPECT_EQ(game.jokersLeft(), 2);
    game.playAgain(); // no game runs, and no answer is locked
    // With the lock shown to be off, the refusal that follows has to come from there being no
    // game.
    ASSERT_FALSE(game.answerLocked());
    game.useJoker(Game::Left);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_EQ(removedCount(), 0);
}

TEST_F(GameRules, AJokerOnTheWayToTheNextQuestionWorksOnItAndItsClockStillRuns)
{
    startAndAsk();
    game.answer(Game::A);
    game.transitionTick(); // round 2 set up under its category panel
    game.useJoker(Game::Left);
    EXPECT_EQ(game.jokersLeft(), 1);
    EXPECT_EQ(removedCount(), 2);
    toQuestion();
    EXPECT_EQ(game.phase(), Phase::Asking);
    EXPECT_EQ(removedCount(), 2);
    // The joker came before the question opened, so the phase is Asking and not AskingStopped, and
    // the first tick takes its tenth: 600 to 599.
    ticks(1);
    EXPECT_EQ(game.pointsToWin(), 599);
}

TEST_F(GameRules, TheClockTakesTheRoundsDecayEveryTick)
{
    // Each pair is the first round of a band and its decay in tenths a tick.
    const std::pair<int, int> bands[] = {{1, 1}, {6, 2}, {11, 3}, {16, 5}, {20, 10}};
    startAndAsk();
    for (const auto& [round, decay] : bands) {
        answerRightUntil(round);
        const int before = game.pointsToWin();
        ticks(1);
        EXPECT_EQ(before - game.pointsToWin(), decay) << round;
        EXPECT_EQ(game.ticks(), 1);
    }
}

// The score shown with tenths enters rounded, a half to the even neighbour.
TEST_F(GameRules, TheScoreGoesToTheTableRoundedHalvesToEven)
{
    // 595 is 59.5 points and goes up to the even 60, 605 is 60.5 and goes down to 60, 615 is 61.5
    // and goes up to 62. The others are no halves and go to the nearest point.
    const std::pair<int, int> cases[] = {{599, 60}, {595, 60}, {605, 60}, {615, 62}, {4, 0}, {612, 61}};
    for (const auto& [tenths, points] : cases) {
        startAndAsk(QStringLiteral("R"));
        // The wrong answer ends the game without adding points, so the planted score reaches the
        // table changed by the rounding alone.
        GameProbe::setScore(game, tenths);
        game.answer(Game::D);
        EXPECT_EQ(game.enteredPoints(), points) << tenths;
        game.playAgain();
    }
    const std::vector<std::pair<QString, int>> reported = {{"R", 60}, {"R", 60}, {"R", 60}, {"R", 62}, {"R", 0}, {"R", 61}};
    EXPECT_EQ(finishedGames, reported);
}

TEST_F(GameRules, TheRightAnswerStandsBottomRightThreeTimesAsOftenAsBottomLeft)
{
    std::map<AnswerLayouts::Slot, int> count;
    const int draws = 16000;
    for (int i = 0; i < draws; ++i) {
        // start is called again over a game already set up, with no playAgain between, and has to
        // draw a layout anew.
        game.start(QStringLiteral("Anna"));
        ++count[AnswerLayouts::slotOf(game.layout(), Game::A)];
    }
    const auto share = [&](AnswerLayouts::Slot slot) { return count[slot] / double(draws); };
    // A stands bottom right in three of the eight layouts, top left and top right in two, bottom left in one.
    EXPECT_NEAR(share(AnswerLayouts::BottomRight), 3 / 8.0, 0.02);
    // A tolerance of 0.02 is 320 of the 16000 draws, so this slot must come up between 3680 and
    // 4320 times.
    EXPECT_NEAR(share(AnswerLayouts::TopLeft), 2 / 8.0, 0.02);
    EXPECT_NEAR(share(AnswerLayouts::TopRight), 2 / 8.0, 0.02);
    EXPECT_NEAR(share(AnswerLayouts::BottomLeft), 1 / 8.0, 0.02);
}

TEST_F(GameRules, NochMalStartsTheNextGameClean)
{
    startAndAsk();
    // The first game leaves a spent joker, credited points, a run clock and a later round behind,
    // so a value that is not reset shows up below.
    game.useJoker(Game::Left);
    answerRightUntil(3);
    ticks(40);
    game.answer(Game::B);
    game.playAgain();
    EXPECT_EQ(game.phase(), Phase::NoGame);
    EXPECT_EQ(game.round(), 1);
    EXPECT_EQ(game.questionNumber(), 0);
    EXPECT_FALSE(game.answerLocked());
    startAndAsk();
    EXPECT_EQ(game.round(), 1);
    EXPECT_EQ(game.score(), 0);
    EXPECT_EQ(game.pointsToWin(), 600);
    EXPECT_EQ(game.ticks(), 0);
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_EQ(removedCount(), 0);
}

} // namespace
