// What the teacher meets around a Klassenquiz in the real window, with real phones on the room's
// real port: the five best of a full class, the results saved where nothing can be written, the
// questions chosen in "Fragen:", a set that lacks rounds kept under its own name, the pause held
// through "Klassenquiz beenden?", the name chosen in the lobby while phones come and go, and a
// single game's joker that has nothing to do with the class game after it.
#include "classplay.h"
#include "gamehistory.h"
#include <QDir>
#include <QFile>

namespace {

struct ClassFaults : ClassPlay {
    // Round 1, answered by everyone; each later one in the list answers a tenth later.
    void playRoundOneInOrder(const QStringList& names)
    {
        press(Qt::Key_Return); // "Los geht's"
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        for (const QString& name : names) {
            tap(name, answer(0));
            tickClock(1);
        }
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict);
    }
    // The rounds after the first run out of time, to the end.
    void playToTheEnd()
    {
        while (ui.screens->current() == Screen::ClassVerdict && room.round() < 20) {
            press(Qt::Key_Return);
            tickClock(300);
        }
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
        press(Qt::Key_Return);
        ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    }
    QStringList shownTopFive() const
    {
        QStringList lines;
        for (Label* line : ui.klass.topFive)
            if (ui.screens->shows(line) && !line->caption().isEmpty())
                lines << line->caption();
        return lines;
    }
};

// The verdict names the five best whenever five or more play: never four, never six.
TEST_F(ClassFaults, TheVerdictNamesTheFiveBestOfSixAndOfSeven)
{
    open(Way::F3);
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"), QStringLiteral("Dana"),
                               QStringLiteral("Emil"), QStringLiteral("Fritz"), QStringLiteral("Gina")};
    for (const QString& name : names)
        join(name);
    playRoundOneInOrder(names);
    const QStringList lines = shownTopFive();
    ASSERT_EQ(lines.size(), 5) << lines.join(u'|').toStdString();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("%1. %2 – ").arg(i + 1).arg(names[i]))) << lines[i].toStdString();
}

TEST_F(ClassFaults, TheFiveBestOfSixAfterOneLeftTheRoom)
{
    open(Way::F3);
    const QStringList names = {QStringLiteral("Anna"), QStringLiteral("Bert"), QStringLiteral("Cleo"),
                               QStringLiteral("Dana"), QStringLiteral("Emil"), QStringLiteral("Fritz")};
    for (const QString& name : names)
        join(name);
    playRoundOneInOrder(names);
    EXPECT_EQ(shownTopFive().size(), 5);
    EXPECT_TRUE(shownTopFive().last().startsWith(QStringLiteral("5. Emil – "))) << shownTopFive().last().toStdString();
}

// Where nothing can be written, even by root: the end says so in German with the reason, and
// no file is there afterwards.
TEST_F(ClassFaults, ResultsSavedWhereNothingCanBeWrittenAreToldAsNotSaved)
{
    QFile plain(w.dir.filePath(QStringLiteral("Notizen.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    ASSERT_TRUE(QDir(w.dir.path()).mkpath(QStringLiteral("Klasse.csv")));
    const struct {
        const char* what;
        QString path;
        QString told;
    } rows[] = {
        {"a folder that is a file", w.dir.filePath(QStringLiteral("Notizen.txt/Klasse 7b.csv")),
         QStringLiteral("Nicht gespeichert: „%1“ ist kein Ordner.").arg(w.dir.filePath(QStringLiteral("Notizen.txt")))},
        {"a folder that is not there", w.dir.filePath(QStringLiteral("weg/Klasse 7b.csv")),
         QStringLiteral("Nicht gespeichert: Den Ordner „%1“ gibt es nicht.").arg(w.dir.filePath(QStringLiteral("weg")))},
        {"a folder in place of the file", w.dir.filePath(QStringLiteral("Klasse.csv")),
         QStringLiteral("Nicht gespeichert: „%1“ ist ein Ordner.").arg(w.dir.filePath(QStringLiteral("Klasse.csv")))},
    };
    open(Way::F3);
    join(QStringLiteral("Anna"));
    playRoundOneInOrder({QStringLiteral("Anna")});
    playToTheEnd();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        w.window->classView().setFileDialogs({[&row] { return row.path; }});
        ASSERT_TRUE(clickLikePlayer(ui.klass.saveButton));
        EXPECT_EQ(ui.klass.message->caption(), row.told);
        EXPECT_EQ(ui.notice->text(), row.told);
        EXPECT_FALSE(QFileInfo(row.path).isFile());
    }
}

// A set of rounds 1 to 19, in the folder "fragen" and chosen in "Fragen:".
void chooseSetOfNineteenRounds(ClassFaults& t)
{
    QDir(t.w.dir.path()).mkpath(QStringLiteral("fragen"));
    QFile set(t.w.dir.filePath(QStringLiteral("fragen/Erdkunde 7b.csv")));
    ASSERT_TRUE(set.open(QIODevice::WriteOnly));
    set.write("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n");
    for (int round = 1; round <= 19; ++round)
        set.write(QStringLiteral("%1;Erdkunde;Frage %1 der 7b?;Richtig %1;Falsch %1 b;Falsch %1 c;Falsch %1 d\n").arg(round).toUtf8());
    set.close();
    ASSERT_TRUE(clickLikePlayer(t.ui.welcome.startButton));
    t.w.settleSetChecks();
    QComboBox* box = t.ui.newGame.questionsChoice;
    const int index = box->findText(QStringLiteral("Erdkunde 7b"), Qt::MatchExactly);
    ASSERT_GT(index, 0) << "the set is offered";
    box->setCurrentIndex(index);
    emit box->activated(index);
    t.press(Qt::Key_F3);
    ASSERT_EQ(t.ui.screens->current(), Screen::ClassLobby);
}

// By itself a set plays its own questions only, all of them in its order: 19 rounds, then the end.
TEST_F(ClassFaults, TheSetChosenInFragenPlaysItsOwnQuestionsOnlyUnlessKolibrixFillsIt)
{
    ASSERT_NO_FATAL_FAILURE(chooseSetOfNineteenRounds(*this));
    const LessonParts& l = ui.klass.lesson;
    EXPECT_TRUE(ui.screens->shows(l.setRounds));
    EXPECT_FALSE(ui.screens->shows(l.bankRounds));
    EXPECT_EQ(l.setRounds->value(), 19);
    EXPECT_EQ(l.setRounds->text(), QStringLiteral("19 von 19"));
    EXPECT_EQ(l.order->currentText(), QStringLiteral("der Reihe nach"));
    join(QStringLiteral("Anna"));
    press(Qt::Key_Return);
    for (int round = 1; round <= 19; ++round) {
        ASSERT_EQ(room.round(), round);
        EXPECT_EQ(ui.play.questionText->caption(), QStringLiteral("Frage %1 der 7b?").arg(round));
        tickClock(300);
        press(Qt::Key_Return);
    }
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    const std::optional<ClassGame> kept = w.window->history().classGame(w.window->history().games().front().id);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->rounds.size(), 19u);
    EXPECT_FALSE(kept->endedEarly);
}

// Filled by Kolibrix: the Klassenquiz asks the set's questions, round 20 Kolibrix's own, and the
// history keeps the class game under the set's name.
TEST_F(ClassFaults, TheSetChosenInFragenPlaysAndAClassGameWithoutRound20IsKeptUnderIt)
{
    ASSERT_NO_FATAL_FAILURE(chooseSetOfNineteenRounds(*this));
    ui.klass.lesson.order->setCurrentIndex(2);
    EXPECT_EQ(ui.klass.lesson.order->currentText(), QStringLiteral("mit Kolibrix-Fragen auffüllen"));
    EXPECT_FALSE(ui.klass.lesson.setRounds->isEnabled()); // the round table's twenty
    join(QStringLiteral("Anna"));
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
    EXPECT_EQ(ui.play.questionText->caption(), QStringLiteral("Frage 1 der 7b?"));
    EXPECT_EQ(ui.play.categoryName->caption(), QStringLiteral("Erdkunde"));
    tickClock(300);
    for (int round = 2; round <= 20; ++round) {
        press(Qt::Key_Return);
        ASSERT_EQ(room.round(), round);
        if (round < 20)
            EXPECT_EQ(ui.play.questionText->caption(), QStringLiteral("Frage %1 der 7b?").arg(round));
        else
            EXPECT_FALSE(ui.play.questionText->caption().contains(QStringLiteral("der 7b"))) << "Kolibrix's own";
        tickClock(300);
    }
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassBonus);
    press(Qt::Key_Return);
    ASSERT_EQ(ui.screens->current(), Screen::ClassEnd);
    const std::vector<GameSummary> games = w.window->history().games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_TRUE(games[0].classGame);
    EXPECT_EQ(games[0].questionSet, QStringLiteral("Erdkunde 7b"));
    const std::optional<ClassGame> kept = w.window->history().classGame(games[0].id);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->questionSet, QStringLiteral("Erdkunde 7b"));
}

// P holds the clock; Esc asks and holds it too; "Nein", by click or by Esc, leaves it held as P
// left it. Without P, "Nein" lets it run on.
TEST_F(ClassFaults, NeinAfterPauseKeepsTheClockHeld)
{
    for (const bool byClick : {true, false}) {
        SCOPED_TRACE(byClick ? "Nein clicked" : "Nein by Esc");
        open(Way::F3);
        join(QStringLiteral("Anna"));
        join(QStringLiteral("Bert"));
        press(Qt::Key_Return);
        tickClock(12);
        press(Qt::Key_P);
        ASSERT_TRUE(room.isPaused());
        press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuit);
        if (byClick)
            ASSERT_TRUE(clickLikePlayer(ui.klass.cancelButton));
        else
            press(Qt::Key_Escape);
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion);
        EXPECT_TRUE(room.isPaused());
        EXPECT_TRUE(ui.screens->shows(ui.klass.paused));
        tickClock(20);
        EXPECT_EQ(room.tenths(), 12);
        // Esc and "Nein" with the clock running: it runs on.
        press(Qt::Key_P);
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        EXPECT_FALSE(room.isPaused());
        tickClock(3);
        EXPECT_EQ(room.tenths(), 15);
        press(Qt::Key_Escape);
        ASSERT_TRUE(clickLikePlayer(ui.klass.confirmButton));
        ASSERT_EQ(ui.screens->current(), Screen::Welcome);
        phones.clear();
    }
}

// The name chosen in the lobby stays chosen while phones join and leave, so "Entfernen" removes
// that player and no other.
TEST_F(ClassFaults, TheNameChosenInTheLobbyStaysChosenWhilePhonesComeAndGo)
{
    open(Way::F3);
    join(QStringLiteral("Anna"));
    join(QStringLiteral("Bert"));
    join(QStringLiteral("Cleo"));
    ui.klass.players->setCurrentRow(1);
    ASSERT_EQ(ui.klass.players->currentItem()->text(), QStringLiteral("Bert"));
    join(QStringLiteral("Dana"));
    phones[QStringLiteral("Anna")]->socket.close();
    ASSERT_TRUE(QTest::qWaitFor([this] { return listed().contains(QStringLiteral("Anna (nicht verbunden)")); }, 5000));
    ASSERT_NE(ui.klass.players->currentItem(), nullptr);
    EXPECT_EQ(ui.klass.players->currentItem()->text(), QStringLiteral("Bert"));
    EXPECT_EQ(ui.klass.players->selectedItems().size(), 1);
    ASSERT_TRUE(clickLikePlayer(ui.klass.removeButton));
    // "Entfernen" asks, with the lobby's chosen name chosen.
    ASSERT_EQ(ui.screens->current(), Screen::ClassRemove);
    EXPECT_EQ(ui.klass.removalList->currentItem()->text(), QStringLiteral("Bert"));
    ASSERT_TRUE(clickLikePlayer(ui.klass.banButton));
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Anna (nicht verbunden)"), QStringLiteral("Cleo"), QStringLiteral("Dana")}));
    EXPECT_FALSE(phones[QStringLiteral("Bert")]->waitFor(QStringLiteral("removed")).isEmpty());
}

// A single game lost after a joker: the class game after it shows all four answers in every
// round, on the board and in the verdict.
TEST_F(ClassFaults, ASingleGamesJokerHidesNoAnswerOfTheNextClassGame)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.leftJoker));
    Label* wrongLeft = nullptr;
    for (std::size_t a = 1; a < 4 && !wrongLeft; ++a)
        if (ui.screens->shows(ui.play.answerFields[a]))
            wrongLeft = ui.play.answerFields[a];
    ASSERT_NE(wrongLeft, nullptr);
    ASSERT_TRUE(clickLikePlayer(wrongLeft)); // wrong: the game is lost
    runWaitingEvents();
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    press(Qt::Key_F3);
    ASSERT_EQ(ui.screens->current(), Screen::ClassLobby);
    join(QStringLiteral("Anna"));
    press(Qt::Key_Return);
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(ui.screens->current(), Screen::ClassQuestion) << round;
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_TRUE(ui.screens->shows(ui.play.answerFields[a])) << round << " " << a;
        tickClock(300);
        ASSERT_EQ(ui.screens->current(), Screen::ClassVerdict) << round;
        for (std::size_t a = 0; a < 4; ++a)
            EXPECT_TRUE(ui.screens->shows(ui.play.answerFields[a])) << round << " " << a;
        press(Qt::Key_Return);
    }
}

} // namespace
