// A set typed from nothing in the editor, by keys alone, saved in each kind of file and read
// back with the set reader: playable, and offered in the box "Fragen:".
#include "editorwindow.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QTest>

namespace {

using Kind = SetDocument::Kind;

struct KindCase {
    int choice; // the place of the kind in the editor's box
    const char* suffix;
};

struct TypingASet : EditorWindow, ::testing::WithParamInterface<KindCase> {};

TEST_P(TypingASet, FromNothingToAPlayableSetByKeysAlone)
{
    openSets();
    ASSERT_TRUE(clickLikePlayer(ui.sets.newButton));
    ASSERT_TRUE(ui.editor.panel->isVisible());
    EXPECT_EQ(ui.editor.heading->shownText(), QStringLiteral("Neues Fragenset:"));
    EXPECT_EQ(QApplication::focusWidget(), ui.editor.nameBox);
    type(QStringLiteral("Tiere 5a"));
    ui.editor.kindChoice->setCurrentIndex(GetParam().choice);
    // Round, category, question, the right answer and three wrong ones: Tab from cell to cell.
    table->setFocus();
    table->setCurrentIndex(model().index(0, 0));
    for (const QString& text : {"3", "Tiere", "Welches Tier bellt?", "Hund", "Katze", "Maus", "Kuh"}) {
        type(text);
        press(Qt::Key_Tab);
    }
    press(Qt::Key_S, Qt::ControlModifier);
    waitForCheck();
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    // The check came in after the save began: saving again writes the same, and says it has no fault.
    press(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ui.editor.message->shownText(), QStringLiteral("Gespeichert: „Tiere 5a“."));
    EXPECT_EQ(ui.editor.heading->shownText(), QStringLiteral("Tiere 5a.") + QString::fromLatin1(GetParam().suffix));

    const QuestionSet set = QuestionSet::read(fragen.filePath(QStringLiteral("Tiere 5a.") + QString::fromLatin1(GetParam().suffix)), {});
    EXPECT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 1);
    EXPECT_EQ(set.questions[0].round, 3);
    EXPECT_EQ(set.questions[0].category, QStringLiteral("Tiere"));
    EXPECT_EQ(set.questions[0].text, QStringLiteral("Welches Tier bellt?"));
    EXPECT_EQ(set.questions[0].answers, (std::array<QString, 4>{"Hund", "Katze", "Maus", "Kuh"}));

    // Back on "Eigene Fragen" the set is listed and chosen, and the new-game panel offers it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(ui.editor.panel->isVisible());
    ASSERT_TRUE(ui.sets.panel->isVisible());
    w.settleSetChecks();
    ASSERT_TRUE(clickLikePlayer(ui.sets.backButton));
    w.settleSetChecks();
    EXPECT_GE(ui.newGame.questionsChoice->findText(QStringLiteral("Tiere 5a"), Qt::MatchStartsWith), 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, TypingASet,
                         ::testing::Values(KindCase{0, "xlsx"}, KindCase{1, "ods"}, KindCase{2, "csv"}, KindCase{3, "tsv"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

// A new set's name must be one a file can have, and not one the folder has already.
TEST_F(EditorWindow, ANewSetIsSavedOnlyUnderAFreeName)
{
    QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
    QFile taken(fragen.filePath(QStringLiteral("Tiere.csv")));
    ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    taken.close();
    openSets();
    ASSERT_TRUE(clickLikePlayer(ui.sets.newButton));
    const std::pair<QString, QString> cases[] = {
        {QString(), QStringLiteral("Gib dem Fragenset zuerst einen Namen.")},
        {QStringLiteral("Tiere"), QStringLiteral("Ein Fragenset „Tiere“ gibt es schon: wähle einen anderen Namen.")},
        {QStringLiteral("../Tiere"), QStringLiteral("„../Tiere“ taugt nicht als Name eines Fragensets.")},
        {QStringLiteral(".versteckt"), QStringLiteral("„.versteckt“ taugt nicht als Name eines Fragensets.")},
    };
    for (const auto& [name, told] : cases) {
        ui.editor.nameBox->setText(name);
        ASSERT_TRUE(clickLikePlayer(ui.editor.saveButton));
        EXPECT_EQ(ui.editor.message->shownText(), told) << name.toStdString();
    }
    EXPECT_EQ(QDir(fragen.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Tiere.csv")});
}

const QByteArray TwoPlaces = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                                "1;Städte;Wie heißt die Hauptstadt von Frankreich?;Paris;Lyon;Marseille;Nizza\r\n"
                                "2;Flüsse;Welcher Fluss fließt durch Wien?;Donau;Rhein;Elbe;Main\r\n";

// LibreOffice puts a block on the clipboard as tab-separated lines, a cell with a line break in quotes.
TEST_F(EditorWindow, ABlockPastedFromASpreadsheetBecomesRowsAndOneUndoTakesItBack)
{
    putSet(QStringLiteral("Erdkunde.csv"), TwoPlaces);
    openSets();
    editSet(QStringLiteral("Erdkunde"));
    QApplication::clipboard()->setText(QStringLiteral("4\tTiere\t\"Wer \"\"bellt\"\"\nim Garten?\"\tHund\tKatze\tMaus\tKuh\n"
                                                      "5\t\tWer miaut?\tKatze\tHund\tMaus\tKuh\n"));
    table->setFocus();
    table->setCurrentIndex(model().index(1, 0));
    press(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(rowTexts(1), QStringList({"4", "Tiere", "Wer \"bellt\"\nim Garten?", "Hund", "Katze", "Maus", "Kuh"}));
    EXPECT_EQ(rowTexts(2), QStringList({"5", "", "Wer miaut?", "Katze", "Hund", "Maus", "Kuh"}));
    EXPECT_EQ(rowTexts(0)[2], QStringLiteral("Wie heißt die Hauptstadt von Frankreich?"));

    press(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(rowTexts(1), QStringList({"2", "Flüsse", "Welcher Fluss fließt durch Wien?", "Donau", "Rhein", "Elbe", "Main"}));
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(rowTexts(2)[2], QStringLiteral("Wer miaut?"));

    // Copied back out it is the same text a spreadsheet takes.
    table->selectionModel()->select(QItemSelection(model().index(1, 0), model().index(2, 6)), QItemSelectionModel::ClearAndSelect);
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              QStringLiteral("4\tTiere\t\"Wer \"\"bellt\"\"\nim Garten?\"\tHund\tKatze\tMaus\tKuh\n"
                             "5\t\tWer miaut?\tKatze\tHund\tMaus\tKuh\n"));
}

// Every change is a step back and forth: cells, a row added, moved and removed.
TEST_F(EditorWindow, UndoAndRedoGoBackAndForthAcrossEveryKindOfChange)
{
    putSet(QStringLiteral("Erdkunde.csv"), TwoPlaces);
    openSets();
    editSet(QStringLiteral("Erdkunde"));
    const QStringList first = rowTexts(0), second = rowTexts(1);
    typeCell(0, 3, QStringLiteral("Rom")); // Enter goes one row down
    const QStringList rome = first.mid(0, 3) + QStringList{"Rom"} + first.mid(4);
    EXPECT_EQ(rowTexts(0), rome);
    ASSERT_TRUE(clickLikePlayer(ui.editor.addRowButton)); // below the current row, the second
    ASSERT_EQ(model().rowCount(), 3);
    EXPECT_EQ(rowTexts(2), QStringList(7));
    table->setFocus();
    table->setCurrentIndex(model().index(0, 0));
    press(Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(rowTexts(1), rome);
    press(Qt::Key_Minus, Qt::ControlModifier); // the moved row, where the focus went with it
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(rowTexts(0), second);

    const QList<QStringList> states[] = {
        {second, rome, QStringList(7)},
        {rome, second, QStringList(7)},
        {rome, second},
        {first, second},
    };
    for (const QList<QStringList>& state : states) {
        press(Qt::Key_Z, Qt::ControlModifier);
        QList<QStringList> shown;
        for (int r = 0; r < model().rowCount(); ++r)
            shown << rowTexts(r);
        EXPECT_EQ(shown, state);
    }
    for (int step = 0; step < 4; ++step)
        press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(model().rowCount(), 2);
    EXPECT_EQ(rowTexts(0), second);
    EXPECT_EQ(rowTexts(1), QStringList(7));
}

// Esc in a cell takes back what was typed there, and nothing is left to undo.
TEST_F(EditorWindow, EscTakesBackTheCellsEditThenLeaves)
{
    putSet(QStringLiteral("Erdkunde.csv"), TwoPlaces);
    openSets();
    editSet(QStringLiteral("Erdkunde"));
    table->setFocus();
    table->setCurrentIndex(model().index(1, 3));
    press(Qt::Key_F2);
    type(QStringLiteral(" und Inn"));
    press(Qt::Key_Escape);
    EXPECT_EQ(model().text(1, 3), QStringLiteral("Donau"));
    EXPECT_EQ(model().undoStack().count(), 0);
    EXPECT_TRUE(ui.editor.panel->isVisible());
    press(Qt::Key_Escape); // now it leaves, nothing being changed
    EXPECT_FALSE(ui.editor.panel->isVisible());
    EXPECT_TRUE(ui.sets.panel->isVisible());
}

// F2 on a round opens its list of the rounds 1 to 20, named for the screen reader; a round chosen
// from it with the arrows is kept, as one change to undo.
TEST_F(EditorWindow, ARoundIsChosenFromItsList)
{
    putSet(QStringLiteral("Erdkunde.csv"), TwoPlaces);
    openSets();
    editSet(QStringLiteral("Erdkunde"));
    table->setFocus();
    table->setCurrentIndex(model().index(0, 0));
    const QString before = model().text(0, 0);
    press(Qt::Key_F2);
    QWidget* focused = QApplication::focusWidget();
    auto* list = focused ? qobject_cast<QComboBox*>(focused) : nullptr;
    if (!list && focused)
        list = qobject_cast<QComboBox*>(focused->parentWidget()); // its line holds the focus
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Runde"));
    ASSERT_EQ(list->count(), 20);
    EXPECT_EQ(list->itemText(0), QStringLiteral("1"));
    EXPECT_EQ(list->itemText(19), QStringLiteral("20"));
    list->setCurrentIndex(5);
    press(Qt::Key_Down); // the round after 6
    press(Qt::Key_Return);
    EXPECT_EQ(model().text(0, 0), QStringLiteral("7"));
    EXPECT_EQ(model().undoStack().count(), 1);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(model().text(0, 0), before);
}

// "Art" offers the kinds of question in a list, named for the screen reader; the kind chosen is kept.
TEST_F(EditorWindow, AKindIsChosenFromItsList)
{
    putSet(QStringLiteral("Erdkunde.csv"), TwoPlaces);
    openSets();
    editSet(QStringLiteral("Erdkunde"));
    table->setFocus();
    table->setCurrentIndex(model().index(0, SetHeader::Kind));
    press(Qt::Key_F2);
    QWidget* focused = QApplication::focusWidget();
    auto* list = focused ? qobject_cast<QComboBox*>(focused) : nullptr;
    if (!list && focused)
        list = qobject_cast<QComboBox*>(focused->parentWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->accessibleName(), QStringLiteral("Art"));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), QStringLiteral("Auswahl"));
    EXPECT_EQ(list->itemText(1), QStringLiteral("Wahr/Falsch"));
    EXPECT_EQ(list->itemText(2), QString::fromUtf8("Schätzen"));
    list->setCurrentIndex(1);
    press(Qt::Key_Return);
    EXPECT_EQ(model().text(0, SetHeader::Kind), QStringLiteral("Wahr/Falsch"));
    EXPECT_EQ(model().headerData(SetHeader::Kind, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Art"));
}

} // namespace
