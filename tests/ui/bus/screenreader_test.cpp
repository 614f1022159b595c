// What a screen reader hears of the game through the desktop's accessibility bus: the play
// screen read in the order of the places, without the lines, frames, key digits and pictures
// that only decorate; the notices of the game as they happen; an answer pressed by the reader.
#include "../play/gameplay.h"
#include "screenreader.h"
#include <QTest>

namespace {

struct ScreenReaderTest : GamePlay {
    void SetUp() override
    {
        GamePlay::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    }
    // The game's own timers stay still while the reader works: the test moves time by hand.
    void holdTimers()
    {
        for (QTimer* timer : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen})
            timer->stop();
    }
    void showQuestionHeld()
    {
        showQuestion();
        holdTimers();
    }
    // A game lost in round 1 and kept; the statistics opened over the high scores.
    void loseAGameAndOpenStatistics()
    {
        startGame();
        showQuestionHeld();
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
        holdTimers();
        w.window->rounds().endScreenTick();
        ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
        ASSERT_TRUE(clickLikePlayer(ui.highscore.statisticsButton));
    }
    // The parts read one after the other, somewhere in what the reader read.
    static void expectReadInARow(const QStringList& read, const QStringList& parts)
    {
        const qsizetype at = read.indexOf(parts.first());
        ASSERT_GE(at, 0) << read.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(read.mid(at, parts.size()), parts) << read.join(QLatin1Char('\n')).toStdString();
    }
    // What the reader reads below the window, role and name, in its order.
    static QStringList readOut()
    {
        QStringList read;
        for (const ReadNode& node : ScreenReader::tree())
            if (node.depth > 0)
                read << node.role + QStringLiteral(": ") + node.name;
        return read;
    }
};

// Seed 7 asks "Wie heißt der Hauptpreis der Filmfestspiele von Cannes?" first, with the right
// answer "Goldene Palme" and the wrong ones "Goldener Löwe", "Goldener Bär", "Goldene Muschel".
struct LayoutReading {
    int layout;
    const char* answers[4]; // as read, top left to bottom right
};

TEST_F(ScreenReaderTest, ThePlayScreenIsReadInTheOrderOfItsPlaces)
{
    startGame();
    showQuestionHeld();
    const QString notice = QStringLiteral(
        "notification: Runde 1, Film: Wie heißt der Hauptpreis der Filmfestspiele von Cannes? Antwort 1: Goldene "
        "Muschel Antwort 2: Goldener Löwe Antwort 3: Goldener Bär Antwort 4: Goldene Palme");
    const LayoutReading layouts[] = {
        {1, {"Goldene Palme", "Goldener Löwe", "Goldener Bär", "Goldene Muschel"}},
        {7, {"Goldene Muschel", "Goldener Bär", "Goldener Löwe", "Goldene Palme"}},
    };
    for (const LayoutReading& l : layouts) {
        w.window->board().applyLayout(l.layout);
        QStringList expected = {
            QStringLiteral("panel: Frage"), QStringLiteral("image: Kolibrix"), QStringLiteral("label: Runde 1"),
            QStringLiteral("label: Kategorie: Film"), QStringLiteral("label: zu gewinnende Punkte: 60"),
            QStringLiteral("label: Wie heißt der Hauptpreis der Filmfestspiele von Cannes?"),
        };
        for (int place = 0; place < 4; ++place)
            expected << QStringLiteral("push button: Antwort %1: %2").arg(place + 1).arg(QString::fromUtf8(l.answers[place]));
        expected << QStringLiteral("push button: 50/50-Joker links") << QStringLiteral("push button: 50/50-Joker rechts")
                 << QStringLiteral("label: Anna") << QStringLiteral("label: Punkte: 0") << notice;
        EXPECT_EQ(readOut(), expected) << "layout " << l.layout;
    }
}

// Every screen of a game and of the menu: each part read has a name, and none is a line.
TEST_F(ScreenReaderTest, EveryScreenReadsOnlyNamedParts)
{
    const auto check = [](const char* screen) {
        const QList<ReadNode> nodes = ScreenReader::tree();
        EXPECT_GT(nodes.size(), 2) << screen;
        for (const ReadNode& node : nodes) {
            EXPECT_FALSE(node.name.trimmed().isEmpty()) << screen << ": a " << node.role.toStdString() << " without a name";
            EXPECT_NE(node.role, QStringLiteral("separator")) << screen;
        }
    };
    check("welcome");
    ASSERT_TRUE(clickLikePlayer(ui.welcome.rulesButton));
    check("rules");
    ASSERT_TRUE(clickLikePlayer(ui.rules.backButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    check("info");
    ASSERT_TRUE(clickLikePlayer(ui.info.backButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    check("new game");
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    holdTimers();
    check("between rounds");
    showQuestionHeld();
    check("question");
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    holdTimers();
    check("wrong answer");
    w.window->rounds().endScreenTick();
    check("end of game");
    ASSERT_TRUE(clickLikePlayer(ui.welcome.reviewButton));
    check("Rückblick");
    ASSERT_TRUE(clickLikePlayer(ui.review.backButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    check("high score");
}

// A right answer and the next question, a wrong answer with the end of the game; then a new game
// whose time runs out, with a notice at each change of the time bar's colour. The reader asks a
// notice for its words when it sees it appear, so each step waits until the reader has heard it.
TEST_F(ScreenReaderTest, TheNoticesComeAsTheGameGoesOn)
{
    NoticeListener listener;
    ASSERT_TRUE(listener.ready());
    ASSERT_TRUE(listener.hearsTheGame([&] { ui.notice->announce(QStringLiteral("Hallo")); }));
    const qsizetype before = listener.heard(0).size();
    const auto heardOneMore = [&] { listener.heard(int(listener.heard(0).size() + 1)); };

    startGame();
    showQuestionHeld();
    heardOneMore();
    w.window->board().applyLayout(1);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    heardOneMore();
    showQuestionHeld();
    heardOneMore();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[2]));
    holdTimers();
    heardOneMore();
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    startGame();
    showQuestionHeld();
    heardOneMore();
    for (int ticks : {100, 50, 50, 50, 50}) {
        tick(ticks);
        heardOneMore();
    }
    holdTimers();

    const QStringList expected = {
        QStringLiteral("Runde 1, Film: Wie heißt der Hauptpreis der Filmfestspiele von Cannes? Antwort 1: Goldene Muschel "
                       "Antwort 2: Goldener Löwe Antwort 3: Goldener Bär Antwort 4: Goldene Palme"),
        QStringLiteral("Richtig: Goldene Palme."),
        QStringLiteral("Runde 2, Musik: Wie viele Saiten hat eine klassische Konzertgitarre? Antwort 1: 6 Antwort 2: 4 "
                       "Antwort 3: 5 Antwort 4: 8"),
        QStringLiteral("Falsch. Richtig ist: 6. Das Spiel ist aus. Punkte: 60, Platz 1 der Highscore."),
        QStringLiteral("Runde 1, Film: In welchem Film sagt Tom Hanks: `Das Leben ist wie eine Schachtel Pralinen`? "
                       "Antwort 1: Big Antwort 2: Cast Away Antwort 3: Philadelphia Antwort 4: Forrest Gump"),
        QStringLiteral("Noch 20 Sekunden, 50 Punkte zu gewinnen"),
        QStringLiteral("Noch 15 Sekunden, 45 Punkte zu gewinnen"),
        QStringLiteral("Noch 10 Sekunden, 40 Punkte zu gewinnen"),
        QStringLiteral("Noch 5 Sekunden, 35 Punkte zu gewinnen"),
        QStringLiteral("Die Zeit ist um. Richtig ist: Forrest Gump. Das Spiel ist aus. Punkte: 0, Platz 2 der Highscore."),
    };
    EXPECT_EQ(listener.heard(0).mid(before), expected);
}

TEST_F(ScreenReaderTest, TheReaderPressesAnAnswerAsAClickWould)
{
    startGame();
    showQuestionHeld();
    w.window->board().applyLayout(7);
    ASSERT_TRUE(ScreenReader::press(QStringLiteral("Antwort 4: Goldene Palme")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return game.round() == 2; }, 10000));
    EXPECT_TRUE(ui.play.rightVerdict->isVisible());
    EXPECT_EQ(ui.play.scoreText->caption(), QStringLiteral("60"));
}

// "Verlauf löschen" asks over the statistics: the reader finds the question by its name, reads it
// with "Ja" and "Nein" after it, and "Nein" pressed by the reader keeps the history.
TEST_F(ScreenReaderTest, TheQuestionOfVerlaufLoeschenIsReadWithItsAnswers)
{
    ASSERT_NO_FATAL_FAILURE(loseAGameAndOpenStatistics());
    ASSERT_TRUE(clickLikePlayer(ui.statistics.clearButton));
    const QStringList read = readOut();
    const QStringList question = {
        QStringLiteral("panel: Verlauf löschen"),
        QStringLiteral("label: Alle Spiele aus dem Verlauf löschen? Die Highscore bleibt."),
        QStringLiteral("push button: Ja"),
        QStringLiteral("push button: Nein"),
    };
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(read, question));
    ASSERT_TRUE(ScreenReader::press(QStringLiteral("Nein")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ui.statistics.confirmation->isVisible(); }, 10000));
    EXPECT_TRUE(ui.statistics.panel->isVisible());
    EXPECT_EQ(ui.statistics.figures[0]->caption(), QStringLiteral("Spiele: 1"));
}

// "Regeln" reached by Tab and opened by Enter: the reader hears the focus go to "zurück" in the
// panel "Regeln"; Esc, and it hears the focus back on "Regeln". A key goes by the reader first
// (the bridge hands it to the bus and takes it back), so each press waits until the reader heard
// where the focus went.
TEST_F(ScreenReaderTest, APanelOpenedByEnterIsHeardByItsNameAndEscGoesBack)
{
    ui.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window));
    NoticeListener reader;
    ASSERT_TRUE(reader.ready());
    const auto press = [&](Qt::Key key, int heard) {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key);
        return reader.focusHeard(heard).value(heard - 1);
    };
    for (int i = 1; i <= 3; ++i) // Highscore, Start, INFO
        press(Qt::Key_Tab, i);
    ASSERT_EQ(press(Qt::Key_Tab, 4).section(u'\t', 0, 0), QStringLiteral("Regeln"));
    EXPECT_EQ(press(Qt::Key_Return, 5), QStringLiteral("zurück\tRegeln"));
    EXPECT_TRUE(ui.rules.panel->isVisible());
    EXPECT_EQ(press(Qt::Key_Escape, 6).section(u'\t', 0, 0), QStringLiteral("Regeln"));
    EXPECT_FALSE(ui.rules.panel->isVisible());
}

// Üben after a wrong answer: the reader hears where the practice stands, the category, the
// verdict, the answers by place with the cross and the tick, the right answer and "Weiter".
TEST_F(ScreenReaderTest, APracticesVerdictIsReadInOrder)
{
    ASSERT_NO_FATAL_FAILURE(loseAGameAndOpenStatistics()); // Cannes, answered wrong
    ASSERT_TRUE(clickLikePlayer(ui.practice.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.practice.goButton)); // "Falsch beantwortet"
    w.window->board().applyLayout(1);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[3]));
    const QStringList read = readOut();
    const QStringList verdict = {
        QStringLiteral("label: Üben: Frage 1 von 1"),
        QStringLiteral("label: Kategorie: Film"),
        QStringLiteral("image: Falsch"),
        QStringLiteral("push button: Antwort 1: Goldene Palme"),
        QStringLiteral("image: richtige Antwort"),
        QStringLiteral("push button: Antwort 2: Goldener Löwe"),
        QStringLiteral("push button: Antwort 3: Goldener Bär"),
        QStringLiteral("push button: Antwort 4: Goldene Muschel"),
        QStringLiteral("image: falsche Antwort"),
        QStringLiteral("label: Richtig ist: Goldene Palme"),
        QStringLiteral("push button: Weiter"),
    };
    ASSERT_NO_FATAL_FAILURE(expectReadInARow(read, verdict));
    EXPECT_EQ(ui.notice->accessibleName(), QStringLiteral("Falsch. Richtig ist: Goldene Palme."));
}

} // namespace
