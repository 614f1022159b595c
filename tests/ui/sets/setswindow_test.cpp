// A player's set through the real window: it comes in by a drop, is chosen on the new-game panel,
// plays by the game's rules with Kolibrix's questions in the rounds it does not cover, and its
// texts show as written wherever they appear. The score file never sees a set's game.
#include "gameplay.h"
#include "gamehistory.h"
#include "questionschoice.h"
#include "reviewlist.h"
#include "reviewpanel.h"
#include "reviewrow.h"
#include "setspanel.h"
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

namespace {

// Saved as LibreOffice Calc saves it: UTF-8 with a byte-order mark, semicolons, a line break
// inside a quoted field, CR LF. Its texts look like markup and hold ampersands.
const QByteArray CalcSet = "\xEF\xBB\xBF"
                           "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                           "1;K&<b>\xC3\x84</b>;\"Was ist <i>die</i> Hauptstadt\r\nvon Frankreich?\";"
                           "Paris;Lyon;Nizza & Co;<b>Marseille</b>\r\n";
const QString CalcQuestion = QStringLiteral("Was ist <i>die</i> Hauptstadt\nvon Frankreich?");
const QString CalcCategory = QStringLiteral("K&<b>Ä</b>");

// Saved by an older Excel: Windows-1252, commas, no category column.
QByteArray windowsSet()
{
    QStringEncoder toWindows("Windows-1252");
    const QByteArray text = toWindows(QStringLiteral(
        "Frage,Richtig,Falsch 1,Falsch 2,Falsch 3,Runde\r\n"
        "Wie heißt die Hauptstadt von Österreich?,Wien,Graz,Linz,Salzburg,1\r\n"));
    return text;
}

struct SetsWindow : GamePlay {
    QDir fragen{w.dir.filePath(QStringLiteral("fragen"))};

    void putSet(const QString& fileName, const QByteArray& bytes)
    {
        QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
        QFile f(fragen.filePath(fileName));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray scoreFileBytes()
    {
        QFile f(w.scoreFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Start, a name, the set chosen in the box, OK.
    void startWithSet(const QString& set)
    {
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        w.settleSetChecks();
        ui.newGame.nameBox->setText(QStringLiteral("Anna"));
        QComboBox* box = ui.newGame.questionsChoice;
        const int index = box->findText(set, Qt::MatchExactly);
        ASSERT_GT(index, 0) << "the set is offered";
        EXPECT_EQ(box->itemText(0), QStringLiteral("Kolibrix-Fragen"));
        box->setCurrentIndex(index);
        emit box->activated(index);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    }
    void drop(const QString& path)
    {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window.get(), &enter);
        QDropEvent dropped(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w.window.get(), &dropped);
    }
    // A drop, and then the moment its check takes.
    void dropAndWait(const QString& path)
    {
        drop(path);
        EXPECT_EQ(ui.sets.message->shownText(), QStringLiteral("„%1“ wird geprüft …").arg(QuestionSet::nameOf(path)));
        w.settleSetChecks();
    }
};

TEST_F(SetsWindow, ACalcSetPlaysItsRoundAndTheScoreFileNeverSeesTheGame)
{
    putSet(QStringLiteral("Erdkunde <7b> & Co.csv"), CalcSet);
    const QByteArray scoresBefore = scoreFileBytes();
    startWithSet(QStringLiteral("Erdkunde <7b> & Co"));

    // Between rounds: the neutral card with the set's category, no category picture of the game.
    EXPECT_TRUE(ui.play.neutralCategoryPicture->isVisible());
    EXPECT_EQ(int(ui.play.neutralCategoryPicture->picture()), int(Picture::CategoryNeutral));
    EXPECT_EQ(ui.play.neutralCategoryName->shownText(), CalcCategory);
    for (Image* picture : ui.play.categoryPictures)
        EXPECT_FALSE(picture->isVisible());
    showQuestion();
    EXPECT_EQ(ui.play.questionText->shownText(), CalcQuestion);
    EXPECT_EQ(ui.play.categoryName->shownText(), CalcCategory);
    const QStringList answers = {ui.play.answerFields[0]->shownText(), ui.play.answerFields[1]->shownText(),
                                 ui.play.answerFields[2]->shownText(), ui.play.answerFields[3]->shownText()};
    EXPECT_EQ(answers, (QStringList{QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nizza & Co"),
                                    QStringLiteral("<b>Marseille</b>")}));

    // Right after 5 tenths: 59,5 points. Round 2 is not in the set: Kolibrix's "Musik" asks.
    tick(5);
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[0]));
    showQuestion();
    EXPECT_EQ(game.round(), 2);
    EXPECT_GE(game.questionNumber(), 21);
    EXPECT_LE(game.questionNumber(), 40);
    EXPECT_EQ(ui.play.categoryName->shownText(), QStringLiteral("Musik"));
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1])); // wrong: the game is over
    runWaitingEvents();

    EXPECT_EQ(scoreFileBytes(), scoresBefore);
    const SetHighscoreTable::Entries table = w.window->history().highscores(QStringLiteral("Erdkunde <7b> & Co"));
    EXPECT_EQ(table[0].points, QStringLiteral("60")); // 59,5 rounds to the even 60
    EXPECT_EQ(table[0].name, QStringLiteral("Anna"));
    EXPECT_EQ(ui.highscore.questions->shownText(), QStringLiteral("Fragenset: Erdkunde <7b> & Co"));
    EXPECT_EQ(ui.highscore.names[0]->shownText(), QStringLiteral("Anna"));

    // The Rückblick keeps the set's texts as they were shown.
    w.window->review().open();
    EXPECT_EQ(ui.review.rounds->row(0)->text(ReviewColumn::Question), CalcQuestion);
    const std::vector<GameSummary> games = w.window->history().games();
    ASSERT_EQ(games.size(), 1u);
    const std::vector<RoundRecord> rounds = w.window->history().rounds(games[0].id);
    ASSERT_EQ(rounds.size(), 2u);
    EXPECT_EQ(rounds[0].question, CalcQuestion);
    EXPECT_EQ(rounds[0].category, CalcCategory);
    EXPECT_EQ(rounds[0].questionSet, QStringLiteral("Erdkunde <7b> & Co"));
}

// A set's category named after a school subject shows that subject's card between rounds, with
// the name beside the motif as ever.
TEST_F(SetsWindow, ASchoolSubjectsCategoryShowsItsOwnCard)
{
    putSet(QStringLiteral("Klasse7b.csv"), "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n"
                                          "1;Erdkunde;Wie heißt die Hauptstadt von Peru?;Lima;Quito;Bogotá;La Paz\n");
    startWithSet(QStringLiteral("Klasse7b"));
    EXPECT_TRUE(ui.play.neutralCategoryPicture->isVisible());
    EXPECT_EQ(int(ui.play.neutralCategoryPicture->picture()), int(Picture::SubjectErdkunde));
    EXPECT_EQ(ui.play.neutralCategoryName->shownText(), QStringLiteral("Erdkunde"));
}

TEST_F(SetsWindow, AWindowsSetWithCommasPlaysAndIsRememberedForTheNextGame)
{
    putSet(QStringLiteral("Österreich.csv"), windowsSet());
    startWithSet(QStringLiteral("Österreich"));
    EXPECT_TRUE(ui.play.neutralCategoryPicture->isHidden()) << "no Kategorie: the round's own category";
    EXPECT_TRUE(ui.play.categoryPictures[0]->isVisible());
    showQuestion();
    EXPECT_EQ(ui.play.questionText->shownText(), QStringLiteral("Wie heißt die Hauptstadt von Österreich?"));
    EXPECT_EQ(ui.play.answerFields[0]->shownText(), QStringLiteral("Wien"));
    EXPECT_EQ(ui.play.categoryName->shownText(), QStringLiteral("Film"));

    // A window started afresh on the same folder offers the set chosen last.
    QuestionsChoice& choice = w.window->questionsChoice();
    EXPECT_EQ(choice.chosenSet(), QStringLiteral("Österreich"));
    EXPECT_EQ(w.window->history().setting(QStringLiteral("fragen")), QStringLiteral("Österreich"));
}

TEST_F(SetsWindow, ADroppedSetWithFaultsIsShownWithThemAndNeverCopiedIn)
{
    QFile faulty(w.dir.filePath(QStringLiteral("Quiz.csv")));
    ASSERT_TRUE(faulty.open(QIODevice::WriteOnly));
    faulty.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n21;Wer?;A;B;C;D\n1;Was?;Paris;Paris;X;Y\n");
    faulty.close();
    dropAndWait(faulty.fileName());

    EXPECT_TRUE(ui.sets.panel->isVisible());
    const QString faults = ui.sets.details->toPlainText();
    EXPECT_TRUE(faults.contains(QStringLiteral("Zeile 2: Runde 21 gibt es nicht (1 bis 20)."))) << faults.toStdString();
    EXPECT_TRUE(faults.contains(QStringLiteral("Zeile 3: Zwei Antworten sind gleich: „Paris“."))) << faults.toStdString();
    EXPECT_EQ(ui.sets.message->shownText(), QStringLiteral("„Quiz“ wurde nicht übernommen: 2 Fehler."));
    EXPECT_FALSE(QFile::exists(fragen.filePath(QStringLiteral("Quiz.csv"))));

    // Mended and dropped again, it comes in and is offered on the new-game panel.
    ASSERT_TRUE(faulty.open(QIODevice::WriteOnly | QIODevice::Truncate));
    faulty.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n20;Wer?;A;B;C;D\n1;Was?;Paris;Lyon;X;Y\n");
    faulty.close();
    dropAndWait(faulty.fileName());
    EXPECT_EQ(ui.sets.message->shownText(), QStringLiteral("„Quiz“ wurde übernommen: 2 Fragen."));
    EXPECT_TRUE(QFile::exists(fragen.filePath(QStringLiteral("Quiz.csv"))));
    ASSERT_EQ(w.window->sets().shown().size(), 1);
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    EXPECT_FALSE(ui.sets.panel->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    EXPECT_GT(ui.newGame.questionsChoice->findText(QStringLiteral("Quiz"), Qt::MatchExactly), 0);
}

// A check's result that arrives after the player left the panel is dropped; a set changed after
// its check is listed as being checked, and never offered as it was, until its new check is in.
TEST_F(SetsWindow, ALateResultIsDroppedAndAChangedSetIsNeverOfferedAsItWas)
{
    QFile file(w.dir.filePath(QStringLiteral("Quiz.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;Paris;Lyon;X;Y\n");
    file.close();
    drop(file.fileName());
    QTest::keyClick(w.window.get(), Qt::Key_Escape); // gone before the check came in
    EXPECT_FALSE(ui.sets.panel->isVisible());
    w.settleSetChecks();
    EXPECT_FALSE(QFile::exists(fragen.filePath(QStringLiteral("Quiz.csv"))));
    EXPECT_FALSE(ui.sets.panel->isVisible());

    putSet(QStringLiteral("Erdkunde.csv"), CalcSet);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    EXPECT_EQ(ui.sets.sets->item(0)->text(), QStringLiteral("Erdkunde – wird geprüft …"));
    w.settleSetChecks();
    EXPECT_EQ(ui.sets.sets->item(0)->text(), QStringLiteral("Erdkunde – 1 Frage, Runde 1"));
    EXPECT_GT(ui.newGame.questionsChoice->findText(QStringLiteral("Erdkunde"), Qt::MatchExactly), 0);

    putSet(QStringLiteral("Erdkunde.csv"), CalcSet + "21;;Wer?;A;B;C;D\n");
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    EXPECT_EQ(ui.sets.sets->item(0)->text(), QStringLiteral("Erdkunde – wird geprüft …"));
    QTest::qWait(0);
    EXPECT_EQ(ui.newGame.questionsChoice->findText(QStringLiteral("Erdkunde"), Qt::MatchExactly), -1);
    w.settleSetChecks();
    EXPECT_EQ(ui.sets.sets->item(0)->text(), QStringLiteral("Erdkunde – nicht spielbar: 1 Fehler"));
    EXPECT_EQ(ui.newGame.questionsChoice->findText(QStringLiteral("Erdkunde"), Qt::MatchExactly), -1);
}

// A drop is taken where "Eigene Fragen" is a click away and nothing runs; elsewhere it is not
// even offered, and the screen, its clock and the folder stay as they were.
TEST_F(SetsWindow, ADropIsTakenOnlyWhereEigeneFragenIsAClickAway)
{
    QFile file(w.dir.filePath(QStringLiteral("Quiz.csv")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n1;Was?;Paris;Lyon;X;Y\n");
    file.close();
    const auto expectRefused = [&](Screen screen) {
        SCOPED_TRACE(int(screen));
        ASSERT_EQ(ui.screens->current(), screen);
        drop(file.fileName());
        w.settleSetChecks();
        EXPECT_EQ(ui.screens->current(), screen);
        EXPECT_FALSE(ui.sets.panel->isVisible());
        EXPECT_FALSE(QFile::exists(fragen.filePath(QStringLiteral("Quiz.csv"))));
    };
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    expectRefused(Screen::Highscore);
    QTest::keyClick(w.window.get(), Qt::Key_Escape);
    startGame();
    expectRefused(Screen::BetweenRounds);
    showQuestion();
    tick(10);
    expectRefused(Screen::Question);
    EXPECT_TRUE(game.questionOpen());
    tick(10);
    EXPECT_EQ(ui.play.pointsToWin->caption(), QStringLiteral("58")); // the question's clock runs on
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1])); // lost in round 1
    expectRefused(Screen::GameLost);

    // The menu after the game: "Noch mal" leads to the new-game panel and its "Eigene Fragen".
    runWaitingEvents();
    w.window->rounds().endScreenTick();
    ASSERT_EQ(ui.screens->current(), Screen::EndOfGame);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_EQ(ui.screens->current(), Screen::NewGame);
    dropAndWait(file.fileName());
    EXPECT_TRUE(ui.sets.panel->isVisible());
    EXPECT_TRUE(QFile::exists(fragen.filePath(QStringLiteral("Quiz.csv"))));
}

TEST_F(SetsWindow, RemovingASetAsksFirstAndKeepsItsGamesInTheHistory)
{
    putSet(QStringLiteral("Erdkunde 7b.csv"), CalcSet);
    startWithSet(QStringLiteral("Erdkunde 7b"));
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1])); // lost in round 1
    runWaitingEvents();
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.playAgainButton));
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    ASSERT_TRUE(ui.sets.panel->isVisible());

    // "In Tabelle öffnen" hands the set's own file to the desktop's program for it.
    ASSERT_TRUE(clickLikePlayer(ui.sets.openInSheetButton));
    EXPECT_EQ(w.fakes.links.opened.value(0), QUrl::fromLocalFile(fragen.filePath(QStringLiteral("Erdkunde 7b.csv"))).toString());

    ASSERT_TRUE(clickLikePlayer(ui.sets.removeButton));
    EXPECT_TRUE(ui.sets.confirmation->isVisible());
    QTest::keyClick(w.window.get(), Qt::Key_Escape); // "Nein"
    EXPECT_TRUE(QFile::exists(fragen.filePath(QStringLiteral("Erdkunde 7b.csv"))));
    ASSERT_TRUE(clickLikePlayer(ui.sets.removeButton));
    ASSERT_TRUE(clickLikePlayer(ui.sets.confirmButton));
    EXPECT_FALSE(QFile::exists(fragen.filePath(QStringLiteral("Erdkunde 7b.csv"))));

    const std::vector<GameSummary> games = w.window->history().games();
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(w.window->history().rounds(games[0].id).at(0).question, CalcQuestion);
}

// Where the desktop has no program for the set's file, "In Tabelle öffnen" says so and offers the folder.
TEST_F(SetsWindow, InTabelleOeffnenWithoutAProgramSaysSoAndOffersTheFolder)
{
    putSet(QStringLiteral("Erdkunde 7b.csv"), CalcSet);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    w.settleSetChecks();
    w.fakes.links.answer = 2;
    ASSERT_TRUE(clickLikePlayer(ui.sets.openInSheetButton));
    ASSERT_TRUE(ui.sets.confirmation->isVisible());
    EXPECT_EQ(ui.sets.confirmationText->shownText(),
              QStringLiteral("Für „Erdkunde 7b“ ist kein Programm eingerichtet, das die Datei öffnet. Den Ordner zeigen?"));
    ASSERT_TRUE(clickLikePlayer(ui.sets.confirmButton));
    EXPECT_EQ(w.fakes.links.opened, QStringList({QUrl::fromLocalFile(fragen.filePath(QStringLiteral("Erdkunde 7b.csv"))).toString(),
                                                 QUrl::fromLocalFile(fragen.absolutePath()).toString()}));
    EXPECT_FALSE(ui.sets.confirmation->isVisible());
    EXPECT_EQ(ui.sets.message->shownText(),
              QStringLiteral("Der Ordner lässt sich nicht zeigen. Er liegt hier: ") + QDir::toNativeSeparators(fragen.absolutePath()));
}

// What fills the rounds a set leaves, said only where it leaves some: Kolibrix's own questions in
// a game, none in a Klassenquiz unless it is told to fill them.
TEST_F(SetsWindow, TheRoundsLeftAreNamedOnlyWhenThereAreAny)
{
    QByteArray all = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    for (int round = 1; round <= 20; ++round)
        all += QByteArray::number(round) + ";Wer?;a;b;c;d\n";
    putSet(QStringLiteral("Alle.csv"), all);
    putSet(QStringLiteral("Erdkunde.csv"), CalcSet);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    w.settleSetChecks();
    const QString rest = QStringLiteral("Ein Spiel nimmt für die übrigen Runden Kolibrix' eigene Fragen.\n"
                                        "Ein Klassenquiz spielt nur die Fragen des Sets, außer mit „mit Kolibrix-Fragen auffüllen“.");
    ui.sets.sets->setCurrentRow(0);
    EXPECT_TRUE(ui.sets.details->toPlainText().startsWith(QStringLiteral("Spielbar: 20 Fragen in den Runden 1–20.\n\nDatei: ")))
        << ui.sets.details->toPlainText().toStdString();
    ui.sets.sets->setCurrentRow(1);
    EXPECT_TRUE(ui.sets.details->toPlainText().startsWith(QStringLiteral("Spielbar: 1 Frage in Runde 1.\n") + rest + u'\n'))
        << ui.sets.details->toPlainText().toStdString();
}

// The list and the details name one round in the singular, several in the plural.
TEST_F(SetsWindow, TheRoundsASetCoversAreNamedInGoodGerman)
{
    const struct {
        QList<int> rounds;
        QString summary;
        QString details;
    } cases[] = {
        {{1}, QStringLiteral("Eins – 1 Frage, Runde 1"), QStringLiteral("Spielbar: 1 Frage in Runde 1.")},
        {{7}, QStringLiteral("Sieben – 1 Frage, Runde 7"), QStringLiteral("Spielbar: 1 Frage in Runde 7.")},
        {{3, 4}, QStringLiteral("Zwei – 2 Fragen, Runden 3–4"), QStringLiteral("Spielbar: 2 Fragen in den Runden 3–4.")},
        {{2, 9}, QStringLiteral("Lücke – 2 Fragen, Runden 2, 9"), QStringLiteral("Spielbar: 2 Fragen in den Runden 2, 9.")},
    };
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    for (const auto& c : cases) {
        QByteArray set = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
        for (int round : c.rounds)
            set += QByteArray::number(round) + ";Wer?;a;b;c;d\n";
        const QString file = c.summary.section(QStringLiteral(" – "), 0, 0) + QStringLiteral(".csv");
        putSet(file, set);
        ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
        w.settleSetChecks();
        EXPECT_EQ(ui.sets.sets->item(0)->text(), c.summary);
        ui.sets.sets->setCurrentRow(0);
        EXPECT_EQ(ui.sets.details->toPlainText().section(u'\n', 0, 0), c.details);
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
        ASSERT_TRUE(fragen.remove(file));
    }
}

// The high-score panel shows the table of the questions chosen for the next game, also in a window
// that has played no game yet.
TEST_F(SetsWindow, TheHighscorePanelShowsTheTableOfTheQuestionsChosen)
{
    putSet(QStringLiteral("Erdkunde 7b.csv"), CalcSet);
    startWithSet(QStringLiteral("Erdkunde 7b"));
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
    runWaitingEvents();

    Kolibrix again(w.fakes.services, w.random, w.scoreFile());
    again.ui.timers.intro->stop();
    again.ui.screens->close(Screen::Intro);
    again.showCentred();
    ASSERT_TRUE(clickLikePlayer(again.ui.welcome.highscoreButton));
    EXPECT_EQ(again.ui.highscore.questions->shownText(), QStringLiteral("Fragenset: Erdkunde 7b"));
    EXPECT_EQ(again.ui.highscore.names[0]->shownText(), QStringLiteral("Anna"));
}

} // namespace
