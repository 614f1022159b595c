// The editor and the set's file: a file changed outside while it is open asks before it is
// overwritten, leaving with unsaved changes asks, a set saved with faults is kept but not offered
// for play, sheets the editor does not keep are named before they would be lost.
#include "editorwindow.h"
#include <QFile>
#include <QImage>
#include <QTest>
#include <QThread>

namespace {

const QByteArray TiereSet = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                               "1;Tiere;Welches Tier bellt?;Hund;Katze;Maus;Kuh\r\n";
const QByteArray ChangedOutside = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                                  "1;Tiere;Welches Tier bellt laut?;Hund;Katze;Maus;Kuh\r\n";

TEST_F(EditorWindow, AFileChangedOutsideAsksBeforeItIsOverwritten)
{
    putSet(QStringLiteral("Tiere.csv"), TiereSet);
    openSets();
    editSet(QStringLiteral("Tiere"));
    typeCell(0, 3, QStringLiteral("Dackel"));
    QThread::msleep(20); // the file's time moves on
    putSet(QStringLiteral("Tiere.csv"), ChangedOutside);

    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(ui.editor.confirmationText->shownText(),
              QStringLiteral("„Tiere.csv“ wurde außerhalb geändert, seit es hier offen ist. Trotzdem überschreiben?"));
    ASSERT_TRUE(clickLikePlayer(ui.editor.cancelButton));
    EXPECT_FALSE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(fileBytes(QStringLiteral("Tiere.csv")), ChangedOutside);

    ASSERT_TRUE(clickLikePlayer(ui.editor.saveButton));
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    ASSERT_TRUE(clickLikePlayer(ui.editor.confirmButton));
    EXPECT_EQ(fileBytes(QStringLiteral("Tiere.csv")),
              QByteArray("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                         "1;Tiere;Welches Tier bellt?;Dackel;Katze;Maus;Kuh\r\n"));
    // Saved, the file is the editor's again: the next save asks nothing.
    typeCell(0, 4, QStringLiteral("Kater"));
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(ui.editor.confirmation->isVisible());
    EXPECT_TRUE(fileBytes(QStringLiteral("Tiere.csv")).contains("Kater"));
}

TEST_F(EditorWindow, LeavingWithUnsavedChangesAsksAndNeinStays)
{
    putSet(QStringLiteral("Tiere.csv"), TiereSet);
    openSets();
    editSet(QStringLiteral("Tiere"));
    typeCell(0, 3, QStringLiteral("Dackel"));
    press(Qt::Key_Escape);
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    EXPECT_EQ(ui.editor.confirmationText->shownText(), QStringLiteral("Die Änderungen sind nicht gespeichert. Ohne Speichern zurück?"));
    QTest::keyClick(w.window.get(), Qt::Key_Escape); // "Nein"
    EXPECT_FALSE(ui.editor.confirmation->isVisible());
    EXPECT_TRUE(ui.editor.panel->isVisible());
    EXPECT_EQ(model().text(0, 3), QStringLiteral("Dackel"));

    ASSERT_TRUE(clickLikePlayer(ui.editor.backButton));
    ASSERT_TRUE(clickLikePlayer(ui.editor.confirmButton));
    EXPECT_FALSE(ui.editor.panel->isVisible());
    EXPECT_TRUE(ui.sets.panel->isVisible());
    EXPECT_EQ(fileBytes(QStringLiteral("Tiere.csv")), TiereSet);
}

TEST_F(EditorWindow, ASetSavedWithFaultsIsKeptButNotOfferedForPlay)
{
    putSet(QStringLiteral("Tiere.csv"), TiereSet);
    openSets();
    editSet(QStringLiteral("Tiere"));
    typeCell(0, 0, QStringLiteral("25"));
    waitForCheck();
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui.editor.message->shownText(), QStringLiteral("Gespeichert mit 1 Fehler: „Tiere“ wird erst ohne Fehler gespielt."));
    EXPECT_TRUE(fileBytes(QStringLiteral("Tiere.csv")).contains("\r\n25;Tiere;"));
    ASSERT_TRUE(clickLikePlayer(ui.editor.backButton));
    w.settleSetChecks();
    const QList<QListWidgetItem*> listed = ui.sets.sets->findItems(QStringLiteral("Tiere"), Qt::MatchStartsWith);
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed[0]->text(), QStringLiteral("Tiere – nicht spielbar: 1 Fehler"));
    ASSERT_TRUE(clickLikePlayer(ui.sets.backButton));
    w.settleSetChecks();
    EXPECT_EQ(ui.newGame.questionsChoice->findText(QStringLiteral("Tiere"), Qt::MatchStartsWith), -1);
}

// A file that is no table at all is not opened, and says why: there is nothing to mend in a table.
TEST_F(EditorWindow, AFileThatIsNoTableIsNotOpenedAndSaysWhy)
{
    putSet(QStringLiteral("Kaputt.csv"), "nur ein Satz, keine Tabelle\n");
    openSets();
    ui.sets.sets->setCurrentItem(ui.sets.sets->findItems(QStringLiteral("Kaputt"), Qt::MatchStartsWith).value(0));
    ASSERT_TRUE(clickLikePlayer(ui.sets.editButton));
    EXPECT_EQ(ui.sets.message->shownText(), QStringLiteral("„Kaputt“ wird geöffnet …"));
    while (editor().opening())
        QTest::qWait(2);
    EXPECT_FALSE(ui.editor.panel->isVisible());
    EXPECT_EQ(ui.sets.message->shownText(),
              QStringLiteral("„Kaputt“ lässt sich nicht bearbeiten: Die Datei ist keine Tabelle (CSV oder TSV)."));
    EXPECT_EQ(fileBytes(QStringLiteral("Kaputt.csv")), QByteArray("nur ein Satz, keine Tabelle\n"));
}

// LibreOffice's file has a second sheet: saving names it, and "Nein" keeps the file as it was.
TEST_F(EditorWindow, SheetsTheEditorDoesNotKeepAreNamedBeforeTheyAreLost)
{
    QFile fixture(QStringLiteral(SHEETS_DIR "/quiz.ods"));
    ASSERT_TRUE(fixture.open(QIODevice::ReadOnly));
    const QByteArray original = fixture.readAll();
    putSet(QStringLiteral("Quiz.ods"), original);
    openSets();
    editSet(QStringLiteral("Quiz"));
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(ui.editor.confirmation->isVisible());
    EXPECT_TRUE(ui.editor.confirmationText->shownText().startsWith(QStringLiteral("Beim Speichern gehen die anderen Blätter verloren („")))
        << ui.editor.confirmationText->shownText().toStdString();
    ASSERT_TRUE(clickLikePlayer(ui.editor.cancelButton));
    EXPECT_EQ(fileBytes(QStringLiteral("Quiz.ods")), original);
    press(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(clickLikePlayer(ui.editor.confirmButton));
    const QuestionSet saved = QuestionSet::read(fragen.filePath(QStringLiteral("Quiz.ods")), {});
    const QuestionSet before = QuestionSet::fromBytes(QStringLiteral("Quiz"), QString(), original, {});
    ASSERT_EQ(saved.questions.size(), before.questions.size());
    for (qsizetype q = 0; q < saved.questions.size(); ++q) {
        EXPECT_EQ(saved.questions[q].text, before.questions[q].text);
        EXPECT_EQ(saved.questions[q].answers, before.questions[q].answers);
    }
}

// A set whose pictures lie in the folder beside it opens without faults, and the check while
// typing still looks at them: a picture gone from there is that row's fault at the next edit.
TEST_F(EditorWindow, PicturesBesideTheSetAreCheckedWhileItIsEdited)
{
    putSet(QStringLiteral("Flaggen.csv"), "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3;Bild;Bildtext\r\n"
                                          "1;Erdkunde;Welche Flagge ist das?;Peru;Kanada;Chile;Mexiko;peru.png;Rot, weiß, rot\r\n");
    QDir(fragen.path()).mkpath(QStringLiteral("Flaggen"));
    QImage flag(30, 20, QImage::Format_RGB32);
    flag.fill(Qt::red);
    ASSERT_TRUE(flag.save(fragen.filePath(QStringLiteral("Flaggen/peru.png")), "PNG"));
    openSets();
    editSet(QStringLiteral("Flaggen"));
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    EXPECT_EQ(ui.editor.faults->count(), 0);

    QFile::rename(fragen.filePath(QStringLiteral("Flaggen/peru.png")), fragen.filePath(QStringLiteral("Flaggen/chile.png")));
    typeCell(0, 2, QStringLiteral("Welche Flagge hat Peru?"));
    waitForCheck();
    ASSERT_EQ(ui.editor.faults->count(), 1);
    EXPECT_TRUE(ui.editor.faults->item(0)->text().startsWith(QStringLiteral("Zeile 2: Das Bild „peru.png“ gibt es nicht")))
        << ui.editor.faults->item(0)->text().toStdString();
}

} // namespace
