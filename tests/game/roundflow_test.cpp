/*
 * Plays whole games by clicking the window's controls and checks what is shown, what the state
 * holds and which cues were played. A game goes from the name panel through the category panel to
 * the question; a right answer leads on by three calls of TransitionTick, and a wrong one, a
 * time-out or the win leads to the end screen by EndScreenTick. From there Image30 goes back to
 * the menu. The cases call the tick handlers themselves, so the order of those calls stands in for
 * passing time. Fakes record the cues and the screen saver calls.
 */
#include "gameplay.h"
#include "units.h"
#include <QMouseEvent>
#include <QTimerEvent>

namespace {

using RoundFlowTest = GamePlay;

TEST_F(RoundFlowTest, OkShowsRoundOnesCategoryPanelAndStartsTheTransition)
{
    startGame(QStringLiteral("Ben"));
    // One call with true is made when the game starts; going back to the menu makes one with
    // false.
    EXPECT_EQ(w.fakes.screenSaver.calls, std::vector<bool>{true});
    EXPECT_FALSE(ui.Frame3->isVisible());
    EXPECT_TRUE(ui.Frame2->isVisible());
    EXPECT_EQ(ui.Frame2->Height(), 4335);
    EXPECT_EQ(ui.Label12->Caption(), QStringLiteral("Kategorie:"));
    EXPECT_FALSE(ui.Label49->isVisible());
    EXPECT_TRUE(ui.Image1->isVisible());
    EXPECT_TRUE(ui.Label17->isVisible());
    EXPECT_EQ(ui.Label18->Caption(), QStringLiteral("60 Punkte"));
    EXPECT_EQ(ui.Label6->Caption(), QStringLiteral("Film"));
    EXPECT_EQ(ui.Label13->Caption(), QStringLiteral("Ben"));
    EXPECT_EQ(ui.Label14->Caption(), QStringLiteral("0"));
    EXPECT_EQ(ui.Label5->Caption(), QStringLiteral("60"));
    EXPECT_GE(state.QuestionNumber, 1);
    EXPECT_LE(state.QuestionNumber, 20);
    EXPECT_EQ(state.TransitionStep, 2);
    EXPECT_TRUE(ui.Timer1->isActive());
    EXPECT_FALSE(ui.Image22->isVisible());
    EXPECT_TRUE(ui.Image28->isVisible() && ui.Image28->isEnabled());
    EXPECT_TRUE(ui.Image29->isVisible() && ui.Image29->isEnabled());
    // The category panel lies over the question and the answers.
    EXPECT_FALSE(clickLikePlayer(ui.Labela));
    // clickLikePlayer reports false when the click cannot reach the field, here because the panel
    // covers it.
    EXPECT_FALSE(clickLikePlayer(ui.Label1));

    flow.TransitionTick(); // the first tick goes straight to step 3
    EXPECT_TRUE(flow.questionOpen());
    EXPECT_FALSE(ui.Frame2->isVisible());
    EXPECT_FALSE(ui.Timer1->isActive());
    EXPECT_TRUE(ui.Timer2->isActive());
    EXPECT_EQ(state.TransitionStep, 0);
    for (QWidget* shown : std::initializer_list<QWidget*>{ui.Label1, ui.Label2, ui.Label9, ui.Label4, ui.Label5,
                                                          ui.Picture1, ui.Picture2, ui.Labela, ui.Labeld})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
}

TEST_F(RoundFlowTest, RightAnswerShowsRichtigAndTheNextRoundFollowsInThreeTicks)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    EXPECT_TRUE(isColour(ui.Labela, Colours::Green));
    EXPECT_TRUE(ui.Image32->isVisible());
    EXPECT_FALSE(ui.Label1->isVisible());
    // No tick has run, so the full 600 tenths are credited and shown as 60.
    EXPECT_EQ(ui.Label14->Caption(), QStringLiteral("60"));
    EXPECT_EQ(state.Round, 2);
    // The lock holds from the answer until step 1 sets up the next round, so a second click cannot
    // answer the same question twice.
    EXPECT_EQ(state.AnswerLock, 1);
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
    EXPECT_TRUE(ui.Timer1->isActive());
    EXPECT_FALSE(ui.Timer2->isActive());

    flow.TransitionTick(); // step 1: round 2 set up under its category panel
    EXPECT_TRUE(ui.Frame2->isVisible());
    EXPECT_EQ(ui.Label9->Caption(), QStringLiteral("2"));
    EXPECT_EQ(ui.Label6->Caption(), QStringLiteral("Musik"));
    EXPECT_FALSE(ui.Image1->isVisible());
    EXPECT_TRUE(ui.Image2->isVisible());
    EXPECT_EQ(ui.Label18->Caption(), QStringLiteral("60 Punkte"));
    EXPECT_GE(state.QuestionNumber, 21);
    EXPECT_LE(state.QuestionNumber, 40);
    EXPECT_EQ(state.AnswerLock, 0);
    for (Label* field : ui.answerFields()) {
        EXPECT_TRUE(isColour(field, Colours::AnswerNormal));
        EXPECT_TRUE(field->isEnabled());
    }
    flow.TransitionTick(); // step 2: nothing
    EXPECT_FALSE(flow.questionOpen());
    // The Richtig picture outlasts steps 1 and 2 and goes when step 3 shows the question.
    EXPECT_TRUE(ui.Image32->isVisible());
    flow.TransitionTick(); // step 3: the question
    EXPECT_TRUE(flow.questionOpen());
    EXPECT_FALSE(ui.Image32->isVisible());
    EXPECT_TRUE(ui.Label1->isVisible());
}

TEST_F(RoundFlowTest, WrongAnswerInRoundOneEndsTheGameWithScoreZero)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labelc));
    EXPECT_EQ(state.PlayerScore, 0);
    EXPECT_EQ(state.PlayerName, QStringLiteral("Anna"));
    EXPECT_TRUE(isColour(ui.Labelc, Colours::Red));
    EXPECT_TRUE(isColour(ui.Labela, Colours::Green));
    EXPECT_TRUE(ui.Image33->isVisible());
    EXPECT_FALSE(ui.Label1->isVisible());
    EXPECT_FALSE(ui.Image28->isVisible());
    EXPECT_FALSE(ui.Image29->isVisible());
    EXPECT_FALSE(ui.Image1->isVisible());
    EXPECT_TRUE(ui.Timer3->isActive());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    for (Label* field : ui.answerFields())
        EXPECT_FALSE(field->isEnabled());
    // A score of 0 is entered too and takes the first row of the table.
    EXPECT_EQ(ui.lblName[0]->Caption(), QStringLiteral("Anna"));
    EXPECT_EQ(ui.lblPunkte[0]->Caption(), QStringLiteral("0"));
}

TEST_F(RoundFlowTest, SoundOffPlaysNoCue)
{
    ui.Check1->setChecked(false);
    startGame();
    // This answers round 1 right and the click after it answers round 2 wrong, so both the Right
    // and the Wrong cue had their chance to play.
    playRightUntil(2);
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    EXPECT_TRUE(w.fakes.cues.played.isEmpty());
}

// score is in whole points. message is the index into RoundFlow::WinMessages and equals the number
// of jokers left: 2 for 5300, 0 for 4800.
struct WinCase {
    int jokersToUse;
    int score;
    int message;
};

class WonGame : public GamePlay, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WonGame, ScoreBonusAndMessageFollowTheJokersLeft)
{
    const WinCase c = GetParam();
    startGame();
    showQuestion();
    for (int round = 1; round <= 20; ++round) {
        // The jokers are spread over rounds 19 and 20 because one blocks the other until the next
        // round. Used before any tick, they cost no points but the bonus of 250 each.
        if (round == 19 && c.jokersToUse >= 1)
            ASSERT_TRUE(clickLikePlayer(ui.Image28));
        if (round == 20 && c.jokersToUse >= 2)
            ASSERT_TRUE(clickLikePlayer(ui.Image29));
        ASSERT_TRUE(clickLikePlayer(ui.Labela)) << round;
        // After round 20 no question follows, and showQuestion would fail waiting for one.
        if (round < 20)
            showQuestion();
    }
    EXPECT_EQ(state.JokersLeft, 2 - c.jokersToUse);
    EXPECT_EQ(state.PlayerScore, c.score);
    EXPECT_EQ(ui.Label14->Caption(), QString::number(c.score));
    // The win message takes the place of the question text in Label1, so that label is visible
    // again while the other question fields are gone.
    EXPECT_EQ(ui.Label1->Caption(), RoundFlow::WinMessages[static_cast<std::size_t>(c.message)]);
    EXPECT_TRUE(ui.Label1->isVisible());
    EXPECT_TRUE(ui.Image38->isVisible());
    EXPECT_FALSE(ui.Label2->isVisible());
    EXPECT_FALSE(ui.Label9->isVisible());
    EXPECT_FALSE(ui.Label4->isVisible());
    EXPECT_FALSE(ui.Label5->isVisible());
    EXPECT_FALSE(ui.Image20->isVisible());
    EXPECT_TRUE(isColour(ui.Labela, Colours::Green));
    EXPECT_EQ(w.fakes.cues.played.last(), Cue::Finish);
    // The twentieth right answer plays Finish instead of Right, which leaves 19.
    EXPECT_EQ(w.fakes.cues.played.count(Cue::Right), 19);
    EXPECT_EQ(ui.lblPunkte[0]->Caption(), QString::number(c.score));

    flow.EndScreenTick();
    EXPECT_TRUE(ui.Image37->isVisible()); // balloons in round 20
    EXPECT_TRUE(ui.Image30->isVisible());
}

// 5 x 60 + 5 x 100 + 5 x 200 + 4 x 500 + 1000 = 4800 points, plus 250 for every joker left.
INSTANTIATE_TEST_SUITE_P(Jokers, WonGame, ::testing::Values(WinCase{0, 5300, 2}, WinCase{1, 5050, 1}, WinCase{2, 4800, 0}));

TEST_F(RoundFlowTest, EndScreenBringsBackTheMenuWithNochMal)
{
    startGame();
    playRightUntil(3);
    ASSERT_TRUE(clickLikePlayer(ui.Labeld));
    flow.EndScreenTick();
    for (Image* shown : {ui.Image23, ui.Image25, ui.Image26, ui.Image34, ui.Image30})
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    EXPECT_FALSE(ui.Image22->isVisible());
    EXPECT_FALSE(ui.Image37->isVisible()); // no balloons before round 20
    EXPECT_TRUE(ui.Image33->isVisible());  // "Falsch" stays
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.Labela, ui.Label13, ui.Label14, ui.Label15, ui.Line1,
                                                           ui.Line16, ui.Picture1, ui.Picture2, ui.Label4, ui.Label5})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(ui.Timer3->isActive()); // keeps repeating until "Noch mal"

    // The high-score panel opens over the end screen and closes onto the same screen.
    ASSERT_TRUE(clickLikePlayer(ui.Image26));
    EXPECT_FALSE(ui.Image26->isVisible());
    // Timer3 keeps repeating, so a tick can arrive while the high-score panel is open. It must not
    // spoil the way back to the end screen.
    flow.EndScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.Image27));
    EXPECT_TRUE(ui.Image26->isVisible());
    EXPECT_TRUE(ui.Image30->isVisible());
}

TEST_F(RoundFlowTest, GameLostInRoundTwentyShowsTheBalloonsToo)
{
    startGame();
    // The balloons depend on the round reached, not on winning, so the wrong answer comes in round
    // 20.
    playRightUntil(20);
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    flow.EndScreenTick();
    EXPECT_TRUE(ui.Image37->isVisible());
}

// The outcome lets pending events run once; what is waiting then must not touch the question.
TEST_F(RoundFlowTest, EventsPendingDuringAnOutcomeChangeNothing)
{
    startGame();
    showQuestion();
    const int points = state.PointsToWin;
    // The id has to be read while the timer runs: QTimer ignores a timer event whose id is not its
    // own, and the posted tick would then test nothing.
    const int clockTimer = ui.Timer2->timerId();
    auto postClick = [](QWidget* target) {
        const QPointF centre = target->rect().center();
        // postEvent only queues the event and takes ownership of it. Press and release are handled
        // when events are next processed, not here.
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, centre, target->mapToGlobal(centre),
                                                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    };
    // Three things now wait behind the real click: a wrong answer, a joker and a clock tick. Each
    // would leave its own trace, checked below as the lost game, the joker count and the score.
    postClick(ui.Labelb);
    postClick(ui.Image28);
    QCoreApplication::postEvent(ui.Timer2, new QTimerEvent(clockTimer));

    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    EXPECT_EQ(state.Round, 2);
    EXPECT_EQ(state.Score, points); // no tick took points off before they were credited
    EXPECT_FALSE(ui.Image33->isVisible());
    EXPECT_TRUE(isColour(ui.Labelb, Colours::AnswerNormal));
    EXPECT_EQ(state.JokersLeft, 2); // the joker stays unused
    EXPECT_TRUE(ui.Image28->isVisible());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
}

TEST_F(RoundFlowTest, ALostGameIsEnteredOnceEvenWithASecondClickWaiting)
{
    startGame(QStringLiteral("Cem"));
    showQuestion();
    const QPointF centre = ui.Labela->rect().center();
    // The waiting click is on the right answer, while the real one is wrong. If it were taken too,
    // the round would move on to 2 or a second cue would play.
    QCoreApplication::postEvent(ui.Labela, new QMouseEvent(QEvent::MouseButtonPress, centre, ui.Labela->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(ui.Labela, new QMouseEvent(QEvent::MouseButtonRelease, centre, ui.Labela->mapToGlobal(centre),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Wrong});
    EXPECT_EQ(ui.lblName[0]->Caption(), QStringLiteral("Cem"));
    // The name may stand in the first row but not in the second, which a second entry of the same
    // game would fill.
    EXPECT_NE(ui.lblName[1]->Caption(), QStringLiteral("Cem"));
    EXPECT_EQ(state.Round, 1);
}

TEST_F(RoundFlowTest, TheNameIsShownExactlyAsTyped)
{
    startGame(QStringLiteral("Tom & Jerry"));
    // An ampersand in a caption can be read as a shortcut mark and vanish from view, so the text
    // as shown is compared and not just the caption.
    EXPECT_EQ(ui.Label13->shownText(), QStringLiteral("Tom & Jerry"));
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labelb));
    EXPECT_EQ(state.PlayerName, QStringLiteral("Tom & Jerry"));
}

enum class Ending { WrongAnswer, TimeOut, Won };

class PlayAgain : public GamePlay, public ::testing::WithParamInterface<Ending> {};

// Ends a game in one of three ways, goes back to the menu and starts another, which must look like
// a first game. Each way leaves different traces behind, such as hidden answers, a shrunken bar, a
// win message or a spent joker.
TEST_P(PlayAgain, NochMalThenOkStartsClean)
{
    startGame();
    showQuestion();
    // A joker is spent in round 1 in each case, so the count of 2 in the next game proves that it
    // was given back.
    ASSERT_TRUE(clickLikePlayer(ui.Image28));
    switch (GetParam()) {
    case Ending::WrongAnswer:
        playRightUntil(3);
        // 123 ticks shrink the bar and change its colour, so the checks on height and colour below
        // have something to undo.
        tick(123);
        ASSERT_TRUE(clickLikePlayer(ui.Image29));
        // The second joker has hidden two wrong answers, so the one left has to be looked for. If
        // Labelb and Labeld are gone, for example, the click goes to Labelc.
        ASSERT_TRUE(clickLikePlayer(ui.Labela->isVisible() && ui.Labelb->isVisible() ? ui.Labelb
                                    : ui.Labelc->isVisible() ? ui.Labelc : ui.Labeld));
        break;
    case Ending::TimeOut:
        // The joker stopped the clock in round 1, so the time can run out only in a later round,
        // where the clock runs again.
        playRightUntil(2);
        tick(300);
        break;
    case Ending::Won:
        playRightUntil(20);
        ASSERT_TRUE(clickLikePlayer(ui.Labela));
        break;
    }
    ASSERT_FALSE(state.GameRunning);
    // This tick brings up Image30, so it has to come before the click on it.
    flow.EndScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.Image30));
    EXPECT_EQ(w.fakes.screenSaver.calls.back(), false);
    EXPECT_EQ(ui.Label12->Caption(), RoundFlow::NextTryText);
    // The menu uses a lower panel than the category panel of a running game, which is 4335 high.
    EXPECT_EQ(ui.Frame2->Height(), 3735);
    EXPECT_TRUE(ui.Image22->isVisible());
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.Image30, ui.Image33, ui.Image37, ui.Image38, ui.Label49,
                                                           ui.Labela, ui.Label9, ui.Label6})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // A timer left running would tick into the menu or into the next game.
    EXPECT_FALSE(ui.Timer1->isActive() || ui.Timer2->isActive() || ui.Timer3->isActive());

    ASSERT_TRUE(clickLikePlayer(ui.Image22));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("Anna")); // the name stays for the next game
    ASSERT_TRUE(clickLikePlayer(ui.Image24));
    showQuestion();
    EXPECT_EQ(state.Round, 1);
    EXPECT_EQ(ui.Label9->Caption(), QStringLiteral("1"));
    EXPECT_EQ(ui.Label14->Caption(), QStringLiteral("0"));
    EXPECT_EQ(ui.Label5->Caption(), QStringLiteral("60"));
    EXPECT_EQ(ui.Label6->Caption(), QStringLiteral("Film"));
    EXPECT_EQ(state.JokersLeft, 2);
    EXPECT_EQ(state.ClockTenths, 0);
    // The bar must be full again in both parts, even after a time-out that ran it down.
    EXPECT_EQ(ui.Picture1->Height(), QuestionClock::FaceHeight);
    EXPECT_EQ(ui.Picture2->Height(), QuestionClock::BackHeight);
    EXPECT_EQ(ui.Picture2->BackColor(), bgrColor(0x0000FF00));
    for (Image* joker : {ui.Image28, ui.Image29})
        EXPECT_TRUE(joker->isVisible() && joker->isEnabled());
    for (Label* field : ui.answerFields()) {
        EXPECT_TRUE(field->isVisible() && field->isEnabled());
        EXPECT_TRUE(isColour(field, Colours::AnswerNormal));
    }
    EXPECT_TRUE(ui.Label1->isVisible());
    EXPECT_FALSE(ui.Image38->isVisible());
    EXPECT_EQ(w.fakes.screenSaver.calls.back(), true);
    // One answer is played to the end of the check: it counts only if the lock and the running
    // state were renewed, not just the display.
    ASSERT_TRUE(clickLikePlayer(ui.Labela));
    EXPECT_EQ(state.Round, 2);
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayAgain, ::testing::Values(Ending::WrongAnswer, Ending::TimeOut, Ending::Won));

} // namespace
