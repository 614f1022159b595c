// The ways players go between a game and "Üben", through the real window: a game lost, won or
// timed out, a set's game, the Rückblick, F8, "Verlauf löschen" — then a practice, by keys or by
// clicks, while the game's own timers keep firing, and then the next game as ever.
#include "gameplay.h"
#include "fullscreen.h"
#include "gamehistory.h"
#include "practiceview.h"
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

namespace {

// One round of its own, with a category of the set's and an ampersand that is no access key.
const QByteArray OldiesSet = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n"
                             "1;Oldies;Wer sang „The Sound of Silence“?;Simon & Garfunkel;The Beatles;The Doors;The Byrds\n";

// Declared ahead because the two types need each other: Journey holds a pointer to a member
// function of Journeys, and Journeys takes Journey as its parameter.
struct Journeys;
using Step = void (Journeys::*)();

struct Journey {
    const char* name;
    Step reach;              // the state the player is in before the practice
    bool byKeys;             // the practice by keys alone, else by clicks alone
    // Must be the exact text of one row in the list of choices; startPractice() fails if it finds
    // none or several.
    const char* choice;      // what is practised
    int questions;           // how many the practice asks
    bool escapeMidway;       // Esc after the first verdict
    bool again;              // "Noch mal" after the summary
    const char* nextSet;     // the next game's questions: empty for Kolibrix's own
};

void PrintTo(const Journey& j, std::ostream* os) { *os << j.name; }

struct Journeys : GamePlay, ::testing::WithParamInterface<Journey> {
    // Sends the key to whichever widget has the focus in the window, as a keyboard would, and to
    // the window itself if none has. The journeys by keys thus also depend on where each screen
    // leaves the focus.
    void press(Qt::Key key)
    {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
    }
    // Has to run before the start button is clicked, so that the file is there when the sets are
    // looked at. Running it twice in one journey does no harm: mkpath() accepts an existing
    // folder, and WriteOnly replaces the file with the same bytes. The file is flushed and closed
    // when f goes out of scope.
    void putSet()
    {
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
        QFile f(QDir(w.dir.filePath(QStringLiteral("fragen"))).filePath(QStringLiteral("Oldies.csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(OldiesSet);
    }
    // Whatever of the game's timers still runs fires a few times, as it would while a player reads.
    void letGameTimersFire()
    {
        const std::array<QTimer*, 3> timers{ui.timers.transition, ui.timers.clock, ui.timers.endScreen};
        std::array<int, 3> intervals{};
        for (std::size_t i = 0; i < timers.size(); ++i) {
            // start(1) overwrites the timer's interval, so the old one is kept and put back after
            // the wait. Timers that are not running are left alone: starting them would produce a
            // timeout that no player could meet.
            intervals[i] = timers[i]->interval();
            if (timers[i]->isActive())
                timers[i]->start(1);
        }
        QTest::qWait(20);
        for (std::size_t i = 0; i < timers.size(); ++i)
            timers[i]->setInterval(intervals[i]);
    }
    void chooseQuestions(const QString& set)
    {
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = set.isEmpty() ? 0 : box->findText(set, Qt::MatchExactly);
        ASSERT_GE(index, 0) << "offered: " << set.toStdString();
        // QComboBox emits activated() only when the user picks an entry, not for a change made in
        // code, so the signal is sent by hand after the index is set.
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    void startWith(const QString& set)
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        // Waits for the checks of the sets before choosing, since chooseQuestions() looks the set
        // up by its name in the list.
        w.settleSetChecks();
        ui.newGame.nameBox->setText(QStringLiteral("Anna"));
        chooseQuestions(set);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    }
    void endScreen()
    {
        runWaitingEvents();
        w.window->rounds().endScreenTick();
        ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
    }

    // The states a player reaches.
    void lost()
    {
        startWith(QString());
        showQuestion();
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
        endScreen();
    }
    // Every round is answered rightly, so no wrongly answered question is left to practise. The
    // journey from here chooses "Noch nie gefragt" instead.
    void won()
    {
        startWith(QString());
        playRightUntil(20);
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
        ASSERT_EQ(ui.screens->current(), Screen::GameWon);
        endScreen();
    }
    // 300 ticks without an answer lose the game. The question counts as wrongly answered: the
    // journeys from here find it under "Falsch beantwortet".
    void timedOut()
    {
        startWith(QString());
        showQuestion();
        tick(300);
        ASSERT_EQ(ui.screens->current(), Screen::GameLost);
        endScreen();
    }
    // The set's round 1, a joker used in it, then a wrong answer.
    void lostWithSetAfterJoker()
    {
        putSet();
        startWith(QStringLiteral("Oldies"));
        showQuestion();
        EXPECT_TRUE(ui.notice->accessibleName().startsWith(QStringLiteral("Runde 1, Oldies: Wer sang")))
            << ui.notice->accessibleName().toStdString();
        ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
        // The joker has hidden two wrong answers, and which two is not fixed, so the first wrong
        // one still visible is clicked. The break keeps the loop from clicking on after the game
        // is lost.
        for (Label* field : ui.play.answerFields)
            if (field != ui.play.answerFields[0] && field->isVisible()) {
                ASSERT_TRUE(clickLikePlayer(field));
                break;
            }
        endScreen();
    }
    void lostAndLookedBack()
    {
        lost();
        ASSERT_TRUE(clickLikePlayer(ui.welcome.reviewButton));
        ASSERT_EQ(ui.screens->current(), Screen::Review);
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
    }
    void lostAndFullScreenThereAndBack()
    {
        lost();
        QTest::keyClick(ui.window, Qt::Key_F8);
        EXPECT_EQ(w.window->fullScreen().mode(), 1);
        QTest::keyClick(ui.window, Qt::Key_F8);
        EXPECT_EQ(w.window->fullScreen().mode(), 0);
    }
    // Clears the history from within the statistics and then leaves with two Escapes, one for the
    // statistics and one for the high scores, because the test opens both again itself. With the
    // history empty, the lost question is no longer among the wrong ones, so this journey also
    // practises "Noch nie gefragt".
    void lostAndHistoryCleared()
    {
        lost();
        openStatistics();
        ASSERT_TRUE(clickLikePlayer(ui.statistics.clearButton));
        ASSERT_TRUE(clickLikePlayer(ui.statistics.confirmButton));
        ASSERT_TRUE(w.window->history().games().empty());
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
    }

    // The high scores are opened by a click in both kinds of journey; only the step from there to
    // the statistics follows byKeys. The menu of a finished game must be showing.
    void openStatistics()
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        if (GetParam().byKeys)
            press(Qt::Key_S);
        else
            ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
        ASSERT_EQ(ui.screens->current(), Screen::Statistics);
    }
    void startPractice(const QString& choice)
    {
        if (GetParam().byKeys)
            press(Qt::Key_U);
        else
            ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
        const QList<QListWidgetItem*> rows = ui.practice.choices->findItems(choice, Qt::MatchExactly);
        ASSERT_EQ(rows.size(), 1);
        ui.practice.choices->setCurrentItem(rows[0]);
        if (GetParam().byKeys)
            press(Qt::Key_Return);
        else
            ASSERT_TRUE(clickLikePlayer(ui.practice.goButton));
    }
    // Finds a field by its text, because the answers can lie at any place. Gives null if no place
    // shows the text, which answer() checks.
    Label* fieldShowing(const QString& text)
    {
        for (int slot = 0; slot < 4; ++slot)
            if (w.window->board().fieldAt(slot)->shownText() == text)
                return w.window->board().fieldAt(slot);
        return nullptr;
    }
    void answer(bool right)
    {
        // Copied before the answer is given, so that the text compared at the end belongs to the
        // question just answered. In q.answers index 0 is the right answer, and index 1 serves as
        // the wrong one.
        const Question q = w.window->practice().practice().question();
        Label* field = fieldShowing(right ? q.answers[0] : q.answers[1]);
        ASSERT_NE(field, nullptr);
        if (GetParam().byKeys) {
            // The keys go by place, not by answer: a field at slot 2 is chosen with key 3.
            for (int slot = 0; slot < 4; ++slot)
                if (w.window->board().fieldAt(slot) == field)
                    press(Qt::Key(Qt::Key_1 + slot));
        } else {
            ASSERT_TRUE(clickLikePlayer(field));
        }
        // The lost or won game may still have a timer running. Letting it fire while the verdict
        // shows proves that it does not bring up the game's end screen, whose "Noch mal" button
        // must stay hidden.
        letGameTimersFire();
        ASSERT_EQ(ui.screens->current(), Screen::PracticeAnswered) << "the practice's verdict, not the game's";
        EXPECT_TRUE((right ? ui.play.rightVerdict : ui.play.wrongVerdict)->isVisible());
        EXPECT_FALSE(ui.welcome.playAgainButton->isVisible());
        EXPECT_EQ(ui.practice.rightAnswer->shownText(), QStringLiteral("Richtig ist: %1").arg(q.answers[0]));
    }
    void goOn()
    {
        if (GetParam().byKeys)
            press(Qt::Key_Return);
        else
            ASSERT_TRUE(clickLikePlayer(ui.practice.nextButton));
    }
    // The first answer wrong, every other right; the summary says so.
    void practiseWhole(int questions)
    {
        // Only i = 0 is answered wrongly, so exactly one question is left over whatever the
        // number: 10 questions give "9 von 10 richtig", a single one gives "0 von 1 richtig". That
        // is why "Noch mal" can be followed by practiseWhole(1).
        for (int i = 0; i < questions; ++i) {
            ASSERT_EQ(ui.screens->current(), Screen::Practice);
            EXPECT_EQ(ui.practice.progress->shownText(), QStringLiteral("Üben: Frage %1 von %2").arg(i + 1).arg(questions));
            for (Label* field : ui.play.answerFields)
                EXPECT_TRUE(field->isVisible()) << "every answer of a practice shows";
            letGameTimersFire();
            ASSERT_EQ(ui.screens->current(), Screen::Practice);
            answer(i > 0);
            goOn();
        }
        ASSERT_EQ(ui.screens->current(), Screen::PracticeDone);
        EXPECT_EQ(ui.practice.summary->shownText(),
                  QStringLiteral("%1 von %2 richtig. 1 Frage bleibt zum Üben.").arg(questions - 1).arg(questions));
    }
    // Back through the statistics and the high scores to the menu that the game left.
    void backToMenu()
    {
        // A practice ends on the statistics it was started from, whether it was finished or broken
        // off with Escape.
        ASSERT_EQ(ui.screens->current(), Screen::Statistics);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
        EXPECT_TRUE(ui.welcome.playAgainButton->isVisible());
    }
    // "Noch mal", then a game that plays as ever: round 1, its clock, its table.
    void nextGamePlays(const QString& set)
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
        ASSERT_EQ(ui.screens->current(), Screen::Welcome);
        startWith(set);
        ASSERT_EQ(ui.screens->current(), Screen::BetweenRounds);
        EXPECT_EQ(ui.play.roundNumber->shownText(), QStringLiteral("1"));
        EXPECT_EQ(ui.play.pointsToWin->shownText(), QStringLiteral("60"));
        showQuestion();
        ASSERT_EQ(ui.screens->current(), Screen::Question);
        EXPECT_TRUE(ui.timers.clock->isActive());
        // An end screen timer left over from the game before would cut this one short. The four
        // visible fields likewise show that no joker of the earlier game still hides an answer.
        EXPECT_FALSE(ui.timers.endScreen->isActive());
        for (Label* field : ui.play.answerFields)
            EXPECT_TRUE(field->isVisible());
        if (!set.isEmpty())
            EXPECT_EQ(ui.play.categoryName->shownText(), QStringLiteral("Oldies"));
        // Ten ticks of a tenth each take one point off the 60 of round 1.
        tick(10);
        EXPECT_EQ(ui.play.pointsToWin->shownText(), QStringLiteral("59"));
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
        endScreen();
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        EXPECT_EQ(ui.highscore.questions->shownText(), set.isEmpty() ? QStringLiteral("Kolibrix-Fragen")
                                                                      : QStringLiteral("Fragenset: %1").arg(set));
        EXPECT_EQ(ui.highscore.names[0]->shownText(), QStringLiteral("Anna"));
    }
};

TEST_P(Journeys, PractiseAfterwardsAndPlayOnAsEver)
{
    const Journey& j = GetParam();
    if (QString::fromLatin1(j.nextSet).size() > 0)
        putSet();
    (this->*j.reach)();
    // The ASSERTs inside the steps leave only the step itself. Asking after each stage stops the
    // journey where it first went wrong, before later steps act on the wrong screen.
    ASSERT_FALSE(HasFatalFailure());
    openStatistics();
    ASSERT_FALSE(HasFatalFailure());
    startPractice(QString::fromUtf8(j.choice));
    ASSERT_FALSE(HasFatalFailure());
    // Escape after the first verdict skips the summary and has to land on the statistics directly,
    // as backToMenu() expects.
    if (j.escapeMidway) {
        answer(false);
        press(Qt::Key_Escape);
    } else {
        practiseWhole(j.questions);
        ASSERT_FALSE(HasFatalFailure());
        if (j.again) {
            // On the summary Return starts the practice again and Escape ends it, as the two
            // buttons do.
            if (GetParam().byKeys)
                press(Qt::Key_Return);
            else
                ASSERT_TRUE(clickLikePlayer(ui.practice.againButton));
            practiseWhole(1);
            ASSERT_FALSE(HasFatalFailure());
        }
        if (GetParam().byKeys)
            press(Qt::Key_Escape);
        else
            ASSERT_TRUE(clickLikePlayer(ui.practice.endButton));
    }
    backToMenu();
    ASSERT_FALSE(HasFatalFailure());
    nextGamePlays(QString::fromUtf8(j.nextSet));
}

// The number of questions follows from the way taken: a lost game leaves one wrong question, the
// set holds a single one, and "Noch nie gefragt" gives 10. A row with escapeMidway set does not
// use its number, since the practice is left after the first answer.
const Journey AllJourneys[] = {
    {"LostByKeys", &Journeys::lost, true, "Falsch beantwortet", 1, false, false, ""},
    {"LostByClicks", &Journeys::lost, false, "Falsch beantwortet", 1, false, false, ""},
    {"WonByKeys", &Journeys::won, true, "Noch nie gefragt", 10, false, false, ""},
    {"TimedOutByClicks", &Journeys::timedOut, false, "Falsch beantwortet", 1, false, false, ""},
    {"SetGameWithJokerByKeys", &Journeys::lostWithSetAfterJoker, true, "Falsch beantwortet", 1, false, false, "Oldies"},
    {"SetGameWithJokerByClicks", &Journeys::lostWithSetAfterJoker, false, "Fragenset: Oldies", 1, false, false, ""},
    {"AfterTheRueckblickByClicks", &Journeys::lostAndLookedBack, false, "Falsch beantwortet", 1, false, false, ""},
    {"AfterFullScreenByKeys", &Journeys::lostAndFullScreenThereAndBack, true, "Falsch beantwortet", 1, false, false, ""},
    {"AfterClearingTheHistoryByClicks", &Journeys::lostAndHistoryCleared, false, "Noch nie gefragt", 10, false, false, ""},
    {"NochMalByKeys", &Journeys::lost, true, "Falsch beantwortet", 1, false, true, ""},
    {"NochMalByClicks", &Journeys::timedOut, false, "Falsch beantwortet", 1, false, true, ""},
    {"EscMidwayThenANewGameByKeys", &Journeys::lost, true, "Noch nie gefragt", 10, true, false, ""},
    {"PractiseThenASetsGameByClicks", &Journeys::lost, false, "Falsch beantwortet", 1, false, false, "Oldies"},
};

// The names become part of the test names, so GoogleTest requires them to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(, Journeys, ::testing::ValuesIn(AllJourneys),
                         [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.name); });

} // namespace
