// Üben through the real window: a game lost at round 3 leaves exactly its question to practise;
// answered right in a practice it leaves nothing, and its box is 2; keys alone and clicks alone
// carry a practice to its end; the score file is the same byte for byte afterwards.
#include "gameplay.h"
#include "gamehistory.h"
#include "practiceview.h"
#include "questionkey.h"
#include <QAccessible>
#include <QFile>
#include <QTest>

namespace {

// Plays practice the way a player would and checks what the window shows against the boxes kept in
// the history. Two tests first lose a game in round 3, so that exactly one question counts as
// missed; the third opens the statistics with no game played. From there a practice starts by key,
// by click or from a bar of the chart, and runs through the screens Practice, PracticeAnswered and
// PracticeDone. Throughout, answers[0] is the right answer, wherever the board puts it.
struct PracticeWindow : GamePlay {
    QByteArray scoreFileBytes()
    {
        // A file that cannot be opened gives a fixed text, so one that is absent before and after
        // compares equal, and one created in between does not.
        QFile f(w.scoreFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Right in rounds 1 and 2, wrong in round 3; back on the menu.
    Question loseAtRoundThree()
    {
        startGame();
        playRightUntil(3);
        // Kept as a copy before the click, so the tests can still compare with it once the game is
        // over.
        const Question asked = game.question();
        EXPECT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
        runWaitingEvents();
        // Ticked by hand rather than waiting for the timer; the end screen shows only after this.
        w.window->rounds().endScreenTick();
        return asked;
    }
    void openStatistics()
    {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
    }
    void press(Qt::Key key)
    {
        // Looked up anew at each press, so a key follows the focus that the one before it moved.
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }
    // The place (1 to 4) where the board shows the answer with that text.
    int placeOf(const QString& answer)
    {
        for (int slot = 0; slot < 4; ++slot)
            if (w.window->board().fieldAt(slot)->shownText() == answer)
                return slot + 1;
        // No field shows the text; real places start at 1.
        return 0;
    }
    int boxOf(const Question& q) { return w.window->history().boxes().value().of(q); }
};

TEST_F(PracticeWindow, TheQuestionMissedComesBackUntilItSitsByKeysAlone)
{
    const Question missed = loseAtRoundThree();
    // Read after the lost game, so that only what the practice writes could make a difference.
    const QByteArray scores = scoreFileBytes();
    openStatistics();
    // All three questions asked count here, though only one of them was answered wrong.
    EXPECT_EQ(ui.practice.boxFigures->shownText(), QStringLiteral("Sitzt: 0 von 400 · Zu üben: 3"));

    press(Qt::Key_U);
    ASSERT_TRUE(ui.practice.choicePanel->isVisible());
    EXPECT_EQ(ui.practice.choices->currentItem()->text(), QStringLiteral("Falsch beantwortet"));
    EXPECT_EQ(ui.window->focusWidget(), ui.practice.choices) << "the panel's first part";
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    EXPECT_EQ(ui.practice.progress->shownText(), QStringLiteral("Üben: Frage 1 von 1"));
    EXPECT_EQ(ui.play.questionText->shownText(), missed.text);
    EXPECT_FALSE(ui.play.leftJoker->isVisible());
    EXPECT_FALSE(ui.play.timeBar->isVisible());

    // The digit keys have consecutive codes, so place 3 gives Qt::Key_3.
    press(Qt::Key(Qt::Key_0 + placeOf(missed.answers[0])));
    ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered);
    EXPECT_TRUE(ui.play.rightVerdict->isVisible());
    EXPECT_EQ(ui.practice.rightAnswer->shownText(), QStringLiteral("Richtig ist: %1").arg(missed.answers[0]));
    EXPECT_EQ(ui.notice->accessibleName(), QStringLiteral("Richtig."));
    press(Qt::Key_Return); // "Weiter"
    ASSERT_EQ(ui.screens->current(), Screen::PracticeDone);
    EXPECT_EQ(ui.practice.summary->shownText(), QStringLiteral("1 von 1 richtig. Keine Frage bleibt zum Üben."));
    // One right answer lifts the question from box 1 to box 2.
    EXPECT_EQ(boxOf(missed), 2);

    press(Qt::Key_Escape); // "zurück": the statistics again
    ASSERT_TRUE(ui.statistics.panel->isVisible());
    // The same two keys as before now find no question left.
    press(Qt::Key_U);
    press(Qt::Key_Return);
    EXPECT_EQ(ui.practice.message->shownText(), QStringLiteral("Hier gibt es gerade nichts zu üben."));
    EXPECT_EQ(scoreFileBytes(), scores);
    EXPECT_EQ(w.window->history().games().size(), 1u) << "a practice is no game";
}

TEST_F(PracticeWindow, AWrongAnswerByClickShowsTheRightOneUntilWeiterAndEscKeepsIt)
{
    const Question missed = loseAtRoundThree();
    openStatistics();
    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    const int right = placeOf(missed.answers[0]);
    // Places count from 1 but slots from 0, so this is the slot after the right one: place 2 gives
    // slot 2, place 4 wraps to slot 0.
    ASSERT_TRUE(clickLikePlayer(w.window->board().fieldAt(right % 4))); // a wrong one
    ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered);
    EXPECT_TRUE(ui.play.wrongVerdict->isVisible());
    EXPECT_EQ(ui.notice->accessibleName(), QStringLiteral("Falsch. Richtig ist: %1.").arg(missed.answers[0]));
    EXPECT_EQ(boxOf(missed), 1);
    ASSERT_TRUE(clickLikePlayer(ui.practice.nextButton));
    ASSERT_EQ(ui.screens->current(), Screen::PracticeDone);
    EXPECT_EQ(ui.practice.summary->shownText(), QStringLiteral("0 von 1 richtig. 1 Frage bleibt zum Üben."));
    ASSERT_TRUE(clickLikePlayer(ui.practice.againButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    // Left before answering, so the box stays as it was.
    press(Qt::Key_Escape);
    EXPECT_TRUE(ui.statistics.panel->isVisible());
    EXPECT_EQ(boxOf(missed), 1);
}

// A player who moves to an answer with Tab and answers it with Enter goes on with Enter, as one
// who answered by its digit: the answer keeps the focus, but its question is closed.
TEST_F(PracticeWindow, EnterGoesOnAfterAnAnswerChosenByTab)
{
    loseAtRoundThree();
    openStatistics();
    press(Qt::Key_U);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    for (int tabs = 0; tabs < 10 && ui.window->focusWidget() != w.window->board().fieldAt(0); ++tabs)
        press(Qt::Key_Tab);
    ASSERT_EQ(ui.window->focusWidget(), w.window->board().fieldAt(0));
    press(Qt::Key_Return); // answers with the field top left
    ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered);
    press(Qt::Key_Return); // "Weiter"
    EXPECT_EQ(ui.screens->current(), Screen::PracticeDone);
}

TEST_F(PracticeWindow, ABarOfTheCategoryChartPractisesItsCategory)
{
    openStatistics();
    BarChart* chart = ui.statistics.categoryChart;
    // The limit turns a chart that Tab never reaches into a failed check instead of an endless
    // loop.
    for (int tabs = 0; tabs < 10 && ui.window->focusWidget() != chart; ++tabs)
        press(Qt::Key_Tab); // from "Alle Spieler" on: "Alle Fragen", the chart
    ASSERT_EQ(ui.window->focusWidget(), chart);
    press(Qt::Key_Right);
    press(Qt::Key_Right); // the third bar: "Geschichte"
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    EXPECT_EQ(ui.play.categoryName->shownText(), QStringLiteral("Geschichte"));
    // With no game played, these ten cannot be missed questions; the category alone supplies them.
    EXPECT_EQ(ui.practice.progress->shownText(), QStringLiteral("Üben: Frage 1 von 10"));
}

// "Beenden" stands on the board through a practice: a click, or the focus and Space, ends it,
// keeping what was answered, and a screen reader hears it by its name.
TEST_F(PracticeWindow, BeendenEndsAPracticeByClickAndByKey)
{
    const Question missed = loseAtRoundThree();
    openStatistics();
    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    Image* quit = ui.practice.quitButton;
    EXPECT_TRUE(quit->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(quit)->text(QAccessible::Name), QStringLiteral("Beenden"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(quit)->role(), QAccessible::Button);
    const int right = placeOf(missed.answers[0]);
    ASSERT_TRUE(clickLikePlayer(w.window->board().fieldAt(right % 4))); // a wrong one
    ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered);
    EXPECT_TRUE(quit->isVisible()) << "also while the verdict shows";
    ASSERT_TRUE(clickLikePlayer(quit));
    EXPECT_TRUE(ui.statistics.panel->isVisible());
    EXPECT_FALSE(quit->isVisible());
    EXPECT_EQ(boxOf(missed), 1) << "what was answered is kept";

    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    ASSERT_EQ(ui.screens->current(), Screen::Practice);
    for (int tabs = 0; tabs < 12 && ui.window->focusWidget() != quit; ++tabs)
        press(Qt::Key_Tab);
    ASSERT_EQ(ui.window->focusWidget(), quit);
    press(Qt::Key_Space);
    EXPECT_TRUE(ui.statistics.panel->isVisible());
    EXPECT_NE(ui.screens->current(), Screen::Practice);
}

} // namespace
