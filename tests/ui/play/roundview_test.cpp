/*
 * Plays the quiz through its widgets and checks what each stage leaves on the screen and in the
 * game: the start, the change of rounds, right and wrong answers, a win, the end screen and a
 * second game. The tests click as a player would, then advance the transition and the end screen
 * by calling their tick methods instead of waiting for the timers. Fakes for the sound cues and
 * the screen saver record their calls, and the tests compare these records with the expected ones.
 * Parameterised tests run one sequence for several numbers of jokers, outcomes or endings.
 */
#include "gameplay.h"
#include "artwork.h"
#include "image.h"
#include "units.h"
#include <QMouseEvent>
#include <algorithm>
#include <QTimerEvent>

namespace {

using RoundFlowTest = GamePlay;

// The index equals the number of jokers left at the end: 0 after both were used, 2 after none.
// WinCase::message relies on this order.
const QString WinMessages[] = {
    QStringLiteral("Unglaublich du hast gewonnen. Gratulation, aber versuch es doch mal ohne Hilfe, also ohne Jocker, dann kriegst du auch mehr Punkte!"),
    QStringLiteral("Du hast gewonnen, unglaublich und da du nur einen Joker benutzt hast bekommst du 250 Punkte dazu!"),
    QStringLiteral("Unglaublich, du hast gewonnen. Du musst ein Genie sein und weil du keinen Joker benutzt hast bekommst du 500 Punkte dazu."),
};

TEST_F(RoundFlowTest, OkShowsRoundOnesCategoryPanelAndStartsTheTransition)
{
    startGame(QStringLiteral("Ben"));
    // Comparing the whole list proves that there was exactly one call, not merely that the last
    // one was true.
    EXPECT_EQ(w.fakes.screenSaver.calls, std::vector<bool>{true});
    EXPECT_FALSE(ui.newGame.panel->isVisible());
    EXPECT_TRUE(ui.play.categoryPanel->isVisible());
    // The panel is taller here than under the menu, where PlayAgain expects 3735 twips after "Noch
    // mal".
    EXPECT_EQ(ui.play.categoryPanel->twipsHeight(), 4335);
    EXPECT_EQ(ui.welcome.greeting->caption(), QStringLiteral("Kategorie:"));
    EXPECT_FALSE(ui.welcome.f8Hint->isVisible());
    EXPECT_TRUE(ui.play.categoryPictures[0]->isVisible());
    EXPECT_TRUE(ui.play.maxPointsCaption->isVisible());
    EXPECT_EQ(ui.play.maxPoints->caption(), QStringLiteral("60 Punkte"));
    EXPECT_EQ(ui.play.categoryName->caption(), QStringLiteral("Film"));
    EXPECT_EQ(ui.play.playerName->caption(), QStringLiteral("Ben"));
    EXPECT_EQ(ui.play.scoreText->caption(), QStringLiteral("0"));
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("60"));
    // The question is drawn at random, so the test can check just the block it comes from: 1 to 20
    // for round one, 21 to 40 for round two.
    EXPECT_GE(game.questionNumber(), 1);
    EXPECT_LE(game.questionNumber(), 20);
    // A new game enters the transition at step 2, so a single tick opens the first question. After
    // an answer the count starts from 0 and three ticks are needed.
    EXPECT_EQ(game.transitionStep(), 2);
    EXPECT_TRUE(ui.timers.transition->isActive());
    EXPECT_EQ(ui.timers.transition->interval(), 1400); // a step every 1.4 s
    EXPECT_FALSE(ui.welcome.startButton->isVisible());
    EXPECT_TRUE(ui.play.leftJoker->isVisible() && ui.play.leftJoker->isEnabled());
    EXPECT_TRUE(ui.play.rightJoker->isVisible() && ui.play.rightJoker->isEnabled());
    // The category panel lies over the question and the answers.
    EXPECT_FALSE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_FALSE(clickLikePlayer(ui.play.questionText));

    game.transitionTick(); // the first tick goes straight to step 3
    EXPECT_TRUE(game.questionOpen());
    EXPECT_FALSE(ui.play.categoryPanel->isVisible());
    EXPECT_FALSE(ui.timers.transition->isActive());
    EXPECT_TRUE(ui.timers.clock->isActive());
    EXPECT_EQ(ui.timers.clock->interval(), 100); // a tick every tenth of a second, on time
    // Qt's default coarse timer may miss its interval by about five percent, which would add up
    // over a question's many ticks.
    EXPECT_EQ(ui.timers.clock->timerType(), Qt::PreciseTimer);
    EXPECT_EQ(game.transitionStep(), 0);
    // What the question's screen shows: the screen table's test.
}

TEST_F(RoundFlowTest, RightAnswerShowsRichtigAndTheNextRoundFollowsInThreeTicks)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0000FF00));
    EXPECT_TRUE(ui.play.rightVerdict->isVisible());
    EXPECT_FALSE(ui.play.questionText->isVisible());
    EXPECT_EQ(ui.play.scoreText->caption(), QStringLiteral("60"));
    // The game already counts round 2 and has credited the points, while the screen still belongs
    // to round one. The round number, category and picture follow with the first tick, and until
    // then the lock keeps further clicks from counting.
    EXPECT_EQ(game.round(), 2);
    EXPECT_TRUE(game.answerLocked());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
    EXPECT_TRUE(ui.timers.transition->isActive());
    // With the clock stopped, no more points can run off while the verdict is showing.
    EXPECT_FALSE(ui.timers.clock->isActive());

    game.transitionTick(); // step 1: round 2 set up under its category panel
    EXPECT_TRUE(ui.play.categoryPanel->isVisible());
    EXPECT_EQ(ui.play.roundNumber->caption(), QStringLiteral("2"));
    EXPECT_EQ(ui.play.categoryName->caption(), QStringLiteral("Musik"));
    EXPECT_FALSE(ui.play.categoryPictures[0]->isVisible());
    EXPECT_TRUE(ui.play.categoryPictures[1]->isVisible());
    EXPECT_EQ(ui.play.maxPoints->caption(), QStringLiteral("60 Punkte"));
    EXPECT_GE(game.questionNumber(), 21);
    EXPECT_LE(game.questionNumber(), 40);
    // The lock goes at step 1, two ticks before the question opens. Until then the category panel
    // lies over the fields and keeps clicks away from them.
    EXPECT_FALSE(game.answerLocked());
    for (Label* field : ui.play.answerFields) {
        EXPECT_TRUE(isColour(field, 0x00404040));
        EXPECT_TRUE(field->isEnabled());
    }
    game.transitionTick(); // step 2: nothing
    EXPECT_FALSE(game.questionOpen());
    // The verdict outlasts the setting up of the round and goes when the question appears in its
    // place.
    EXPECT_TRUE(ui.play.rightVerdict->isVisible());
    game.transitionTick(); // step 3: the question
    EXPECT_TRUE(game.questionOpen());
    EXPECT_FALSE(ui.play.rightVerdict->isVisible());
    EXPECT_TRUE(ui.play.questionText->isVisible());
}

TEST_F(RoundFlowTest, WrongAnswerInRoundOneEndsTheGameWithScoreZero)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[2]));
    // The 60 points on offer are not credited for a wrong answer, so a loss in round one is
    // entered with 0.
    EXPECT_EQ(game.enteredPoints(), 0);
    // startGame called without a name plays as Anna.
    EXPECT_EQ(game.enteredName(), QStringLiteral("Anna"));
    EXPECT_TRUE(isColour(ui.play.answerFields[2], 0x000000FF));
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0000FF00));
    EXPECT_TRUE(ui.play.wrongVerdict->isVisible());
    EXPECT_FALSE(ui.play.questionText->isVisible());
    EXPECT_FALSE(ui.play.leftJoker->isVisible());
    EXPECT_FALSE(ui.play.rightJoker->isVisible());
    EXPECT_FALSE(ui.play.categoryPictures[0]->isVisible());
    EXPECT_TRUE(ui.timers.endScreen->isActive());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    for (Label* field : ui.play.answerFields)
        EXPECT_FALSE(field->isEnabled());
    EXPECT_EQ(ui.highscore.names[0]->caption(), QStringLiteral("Anna"));
    EXPECT_EQ(ui.highscore.points[0]->caption(), QStringLiteral("0"));
}

// Each round's category picture shows in its round only; when the next round is set up, its
// painted copy is let go, and the next round's is kept.
TEST_F(RoundFlowTest, TheCategoryPictureOfARoundIsLetGoWhenTheNextRoundIsSetUp)
{
    startGame();
    showQuestion();
    const Image* first = ui.play.categoryPictures[0];
    const Image* second = ui.play.categoryPictures[1];
    // A pixmap's cache key stays the same while the same copy is handed out, and a newly painted
    // one gets another key. Just the key is kept here, so the test itself does not hold the
    // painted copy alive.
    const qint64 firstPainted = Artwork::pixmap(first->picture(), first->size()).cacheKey();
    const qint64 secondPainted = Artwork::pixmap(second->picture(), second->size()).cacheKey();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    // Answering must not release the picture yet; that happens when the next round is set up.
    EXPECT_EQ(Artwork::pixmap(first->picture(), first->size()).cacheKey(), firstPainted);
    game.transitionTick(); // round 2 set up
    // Asking for the released picture paints it afresh, which shows as a new key.
    EXPECT_NE(Artwork::pixmap(first->picture(), first->size()).cacheKey(), firstPainted);
    EXPECT_EQ(Artwork::pixmap(second->picture(), second->size()).cacheKey(), secondPainted);
}

TEST_F(RoundFlowTest, SoundOffPlaysNoCue)
{
    ui.newGame.soundBox->setChecked(false);
    startGame();
    // One right answer and then a wrong one, so both kinds of cue would have had their chance to
    // play.
    playRightUntil(2);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    EXPECT_TRUE(w.fakes.cues.played.isEmpty());
}

struct WinCase {
    int jokersToUse;
    int score;
    // Index into WinMessages, always 2 - jokersToUse in the cases below: one joker used gives
    // message 1.
    int message;
};

class WonGame : public GamePlay, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WonGame, ScoreBonusAndMessageFollowTheJokersLeft)
{
    const WinCase c = GetParam();
    startGame();
    showQuestion();
    for (int round = 1; round <= 20; ++round) {
        // The jokers are spent in two different rounds because using one blocks the other for the
        // same question.
        if (round == 19 && c.jokersToUse >= 1)
            ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
        if (round == 20 && c.jokersToUse >= 2)
            ASSERT_TRUE(clickLikePlayer(ui.play.rightJoker));
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0])) << round;
        // The twentieth right answer ends the game, so there is no further question to open.
        if (round < 20)
            showQuestion();
    }
    EXPECT_EQ(game.jokersLeft(), 2 - c.jokersToUse);
    EXPECT_EQ(game.enteredPoints(), c.score);
    EXPECT_EQ(ui.play.scoreText->caption(), QString::number(c.score));
    EXPECT_EQ(ui.play.questionText->caption(), WinMessages[c.message]);
    EXPECT_TRUE(ui.play.questionText->isVisible());
    EXPECT_TRUE(ui.play.rosette->isVisible());
    EXPECT_FALSE(ui.play.roundCaption->isVisible());
    EXPECT_FALSE(ui.play.roundNumber->isVisible());
    EXPECT_FALSE(ui.play.pointsToWinCaption->isVisible());
    EXPECT_FALSE(ui.play.pointsToWin->isVisible());
    EXPECT_FALSE(ui.play.categoryPictures[19]->isVisible());
    EXPECT_TRUE(isColour(ui.play.answerFields[0], 0x0000FF00));
    EXPECT_EQ(w.fakes.cues.played.last(), Cue::Finish);
    // The last of the twenty right answers plays the finish cue in place of the usual one, which
    // leaves 19.
    EXPECT_EQ(w.fakes.cues.played.count(Cue::Right), 19);
    EXPECT_EQ(ui.highscore.points[0]->caption(), QString::number(c.score));

    w.window->rounds().endScreenTick();
    EXPECT_TRUE(ui.play.balloons->isVisible()); // balloons in round 20
    EXPECT_TRUE(ui.welcome.playAgainButton->isVisible());
}

// 5 x 60 + 5 x 100 + 5 x 200 + 4 x 500 + 1000 = 4800 points, plus 250 for every joker left.
INSTANTIATE_TEST_SUITE_P(Jokers, WonGame, ::testing::Values(WinCase{0, 5300, 2}, WinCase{1, 5050, 1}, WinCase{2, 4800, 0}));

TEST_F(RoundFlowTest, EndScreenBringsBackTheMenuWithNochMal)
{
    startGame();
    playRightUntil(3);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[3]));
    w.window->rounds().endScreenTick();
    EXPECT_TRUE(ui.welcome.playAgainButton->isVisible()); // the rest of the end screen: the screen table's test
    EXPECT_TRUE(ui.timers.endScreen->isActive()); // keeps repeating until "Noch mal"

    // The high-score panel opens over the end screen and closes onto the same screen.
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    EXPECT_FALSE(ui.welcome.highscoreButton->isVisible());
    // The end-screen timer keeps repeating, so a tick can arrive while the high-score panel is
    // open. It must neither close the panel nor spoil the way back to the menu.
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.highscore.backButton));
    EXPECT_TRUE(ui.welcome.highscoreButton->isVisible());
    EXPECT_TRUE(ui.welcome.playAgainButton->isVisible());
}

TEST_F(RoundFlowTest, GameLostInRoundTwentyShowsTheBalloonsToo)
{
    startGame();
    playRightUntil(20);
    // The game is lost here, so the balloons depend on the round reached and not on winning.
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    w.window->rounds().endScreenTick();
    EXPECT_TRUE(ui.play.balloons->isVisible());
}

// What the screen shows at the moment the cue starts: the clicked field already coloured and
// every field shut, but the verdict, the new score and the end of the game only afterwards.
struct OutcomeCase {
    // Names the test case as well as the failure output, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    int round;        // the round whose question is answered
    int clicked;      // the field clicked; field 0 holds the right answer
    // Spelt out as a file name in the cases below, while other tests compare with the Cue
    // constants. A changed constant would therefore fail here.
    QString cue;
    std::uint32_t clickedColour;
};

// GoogleTest finds this function through the argument's type, so it has to stay in the same
// namespace as OutcomeCase. Without it a failure would print the raw bytes of the struct.
void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }

// A snapshot taken while the cue plays, since the screen has moved on to the verdict by the time
// the click returns. The defaults make the test fail if the snapshot is never taken:
// clickedColoured, fieldsShut and questionShown would stay false.
struct AtTheCue {
    bool clickedColoured = false, fieldsShut = false, questionShown = false, verdictShown = false;
    QString score;
};

class OutcomeOrder : public GamePlay, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeOrder, TheCueComesAfterTheColourAndBeforeTheVerdict)
{
    const OutcomeCase c = GetParam();
    startGame();
    playRightUntil(c.round);
    // By round 2 the score already holds earlier points, so a score credited too early would
    // differ from this text.
    const QString scoreBefore = ui.play.scoreText->caption();
    AtTheCue seen;
    // This runs inside the click below, in the middle of the outcome. It captures local variables
    // by reference and must be taken out again before they go out of scope.
    w.fakes.cues.whenPlayed = [&](const QString&) {
        seen.clickedColoured = isColour(ui.play.answerFields[c.clicked], c.clickedColour);
        seen.fieldsShut = std::none_of(ui.play.answerFields.begin(), ui.play.answerFields.end(),
                                       [](const Label* field) { return field->isEnabled(); });
        seen.questionShown = ui.play.questionText->isVisible();
        seen.verdictShown = ui.play.rightVerdict->isVisible() || ui.play.wrongVerdict->isVisible()
            || ui.play.rosette->isVisible();
        seen.score = ui.play.scoreText->caption();
    };
    // The rounds played to get here left their own cues in the list; from now on it holds those of
    // this one click.
    w.fakes.cues.played.clear();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[c.clicked]));
    w.fakes.cues.whenPlayed = nullptr;

    ASSERT_EQ(w.fakes.cues.played, QStringList{c.cue});
    EXPECT_TRUE(seen.clickedColoured);
    EXPECT_TRUE(seen.fieldsShut);
    EXPECT_TRUE(seen.questionShown);
    EXPECT_FALSE(seen.verdictShown);
    EXPECT_EQ(seen.score, scoreBefore);
    EXPECT_TRUE(ui.play.rightVerdict->isVisible() || ui.play.wrongVerdict->isVisible() || ui.play.rosette->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeOrder, ::testing::Values(
    OutcomeCase{"right", 2, 0, QStringLiteral("richtig.vkx"), 0x0000FF00},
    OutcomeCase{"wrong", 2, 3, QStringLiteral("falsch.vkx"), 0x000000FF},
    OutcomeCase{"won", 20, 0, QStringLiteral("fertig.vkx"), 0x0000FF00}),
    [](const auto& info) { return std::string(info.param.name); });

// The outcome plays its cue and returns; what was waiting meanwhile comes afterwards and must
// not touch the question.
TEST_F(RoundFlowTest, EventsPendingDuringAnOutcomeChangeNothing)
{
    startGame();
    showQuestion();
    const int points = game.pointsToWin();
    // A QTimer reacts just to events carrying its current id, and stopping it gives that id up. It
    // must be read while the clock is still running.
    const int clockTimer = ui.timers.clock->timerId();
    // Posted events wait in the queue, unlike sent ones, and Qt deletes them after delivery. Press
    // and release are both needed for a complete click.
    auto postClick = [](QWidget* target) {
        const QPointF centre = target->rect().center();
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    // Three things now wait behind the right answer: a click on a wrong field, a click on a joker
    // and a tick of the clock.
    postClick(ui.play.answerFields[1]);
    postClick(ui.play.leftJoker);
    QCoreApplication::postEvent(ui.timers.clock, new QTimerEvent(clockTimer));

    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right}); // the cue came with the outcome
    // The waiting events arrive now, when round 2 is counted but its question is not yet open.
    // None of them may count as an answer, use a joker or take points off.
    runWaitingEvents();
    EXPECT_EQ(game.round(), 2);
    EXPECT_EQ(game.score(), points); // no tick took points off before they were credited
    EXPECT_FALSE(ui.play.wrongVerdict->isVisible());
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x00404040));
    EXPECT_EQ(game.jokersLeft(), 2); // the joker stays unused
    EXPECT_TRUE(ui.play.leftJoker->isVisible());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
}

TEST_F(RoundFlowTest, ALostGameIsEnteredOnceEvenWithASecondClickWaiting)
{
    startGame(QStringLiteral("Cem"));
    showQuestion();
    // The waiting click is on the right answer. If it still counted after the loss, it would play
    // a second cue and raise the round.
    const QPointF centre = ui.play.answerFields[0]->rect().center();
    QCoreApplication::postEvent(ui.play.answerFields[0], new QMouseEvent(QEvent::MouseButtonPress, centre, ui.play.answerFields[0]->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(ui.play.answerFields[0], new QMouseEvent(QEvent::MouseButtonRelease, centre, ui.play.answerFields[0]->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    EXPECT_TRUE(ui.play.wrongVerdict->isVisible());
    runWaitingEvents();
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    EXPECT_EQ(ui.highscore.names[0]->caption(), QStringLiteral("Cem"));
    // A second entry for the same game would stand directly below the first.
    EXPECT_NE(ui.highscore.names[1]->caption(), QStringLiteral("Cem"));
    EXPECT_EQ(game.round(), 1);
}

TEST_F(RoundFlowTest, TheNameIsShownExactlyAsTyped)
{
    startGame(QStringLiteral("Tom & Jerry"));
    // In a label with access keys a single "&" would vanish and underline a letter. The name must
    // appear unchanged here and also reach the high-score entry that way.
    EXPECT_EQ(ui.play.playerName->shownText(), QStringLiteral("Tom & Jerry"));
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    EXPECT_EQ(game.enteredName(), QStringLiteral("Tom & Jerry"));
}

enum class Ending { WrongAnswer, TimeOut, Won };

class PlayAgain : public GamePlay, public ::testing::WithParamInterface<Ending> {};

TEST_P(PlayAgain, NochMalThenOkStartsClean)
{
    startGame();
    showQuestion();
    // A joker is used before every ending, so the two jokers expected in the second game prove a
    // real reset.
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    switch (GetParam()) {
    case Ending::WrongAnswer:
        playRightUntil(3);
        // Ticks must have passed before the loss, or the later checks for 0 ticks and a full time
        // bar would prove nothing.
        tick(123);
        ASSERT_TRUE(clickLikePlayer(ui.play.rightJoker));
        // After the joker not every wrong field need be visible, and a hidden one cannot be
        // clicked. The choice falls on field 1, then 2, then 3, and never on field 0, which holds
        // the right answer.
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]->isVisible() && ui.play.answerFields[1]->isVisible() ? ui.play.answerFields[1]
                                    : ui.play.answerFields[2]->isVisible() ? ui.play.answerFields[2] : ui.play.answerFields[3]));
        break;
    case Ending::TimeOut:
        playRightUntil(2);
        // 300 ticks of a tenth of a second are 30 seconds, enough for the time to run out.
        tick(300);
        break;
    case Ending::Won:
        playRightUntil(20);
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
        break;
    }
    ASSERT_FALSE(game.running());
    // This tick brings up the "Noch mal" button that the next step clicks.
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    EXPECT_EQ(w.fakes.screenSaver.calls.back(), false);
    EXPECT_EQ(ui.welcome.greeting->caption(), QStringLiteral("Dein Nächster Versuch. Tja das Quiz ist schwer, nicht wahr?"));
    EXPECT_EQ(ui.play.categoryPanel->twipsHeight(), 3735);
    EXPECT_TRUE(ui.welcome.startButton->isVisible());
    // The widgets have different classes, so the list's type is named: the compiler could not
    // deduce a common one.
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.welcome.playAgainButton, ui.play.wrongVerdict, ui.play.balloons, ui.play.rosette, ui.welcome.f8Hint,
                                                           ui.play.answerFields[0], ui.play.roundNumber, ui.play.categoryName})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // A timer still running from the finished game would go on ticking under the menu and into the
    // next game.
    EXPECT_FALSE(ui.timers.transition->isActive() || ui.timers.clock->isActive() || ui.timers.endScreen->isActive());

    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("Anna")); // the name stays for the next game
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    showQuestion();
    EXPECT_EQ(game.round(), 1);
    EXPECT_EQ(ui.play.roundNumber->caption(), QStringLiteral("1"));
    EXPECT_EQ(ui.play.scoreText->caption(), QStringLiteral("0"));
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("60"));
    EXPECT_EQ(ui.play.categoryName->caption(), QStringLiteral("Film"));
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_EQ(game.ticks(), 0);
    EXPECT_EQ(ui.play.timeBar->twipsHeight(), 3915);
    EXPECT_EQ(ui.play.timeBarBack->twipsHeight(), 3990);
    EXPECT_EQ(ui.play.timeBarBack->backColor(), bgrColor(0x0000FF00));
    for (Image* joker : {ui.play.leftJoker, ui.play.rightJoker})
        EXPECT_TRUE(joker->isVisible() && joker->isEnabled());
    // The first game coloured, shut or hid some of these fields, depending on its ending, so
    // visibility, enabled state and colour are each checked.
    for (Label* field : ui.play.answerFields) {
        EXPECT_TRUE(field->isVisible() && field->isEnabled());
        EXPECT_TRUE(isColour(field, 0x00404040));
    }
    EXPECT_TRUE(ui.play.questionText->isVisible());
    EXPECT_FALSE(ui.play.rosette->isVisible());
    EXPECT_EQ(w.fakes.screenSaver.calls.back(), true);
    // A last click shows that the new game really accepts answers and does not merely look reset.
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    EXPECT_EQ(game.round(), 2);
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayAgain, ::testing::Values(Ending::WrongAnswer, Ending::TimeOut, Ending::Won));

} // namespace
