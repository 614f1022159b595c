// Faults made and mended in the editor: each cell's fault marked by colour and a mark, listed with
// its line, told to a screen reader with the cell's column and question; Enter on a fault goes to
// its cell; a text too long says how much fits while it is typed.
#include "editorwindow.h"
#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QListWidget>
#include <QTest>

namespace {

const QByteArray OneAnimal = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n"
                               "1;Tiere;Welches Tier bellt?;Hund;Katze;Maus;Kuh\r\n";

struct FaultCase {
    const char* name;
    int column;
    const char* typed;
    const char* fault; // as the list tells it
};

const FaultCase Faults[] = {
    {"RoundTooHigh", 0, "21", "Zeile 2: Runde 21 gibt es nicht (1 bis 20)."},
    {"RoundNoNumber", 0, "zwei", "Zeile 2: Runde „zwei“ ist keine Zahl."},
    {"SameAnswers", 5, "Hund", "Zeile 2: Zwei Antworten sind gleich: „Hund“."},
    {"CategoryTooLong", 1, "Wasserwirtschaftsverwaltungsbehoerden und mehr", "Zeile 2: Die Kategorie ist zu lang für das Kategoriefeld"},
};

struct MendingFaults : EditorWindow, ::testing::WithParamInterface<FaultCase> {};

TEST_P(MendingFaults, AFaultMadeIsMarkedListedAndToldAndGoesWhenMended)
{
    const FaultCase& c = GetParam();
    putSet(QStringLiteral("Tiere.csv"), OneAnimal);
    openSets();
    editSet(QStringLiteral("Tiere"));
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    const QString good = model().text(0, c.column);
    typeCell(0, c.column, QString::fromUtf8(c.typed));
    waitForCheck();

    ASSERT_EQ(ui.editor.faults->count(), 1);
    EXPECT_TRUE(ui.editor.faults->item(0)->text().startsWith(QString::fromUtf8(c.fault))) << ui.editor.faults->item(0)->text().toStdString();
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Fehler: 1"));
    const QModelIndex cell = model().index(0, c.column);
    EXPECT_EQ(cell.data(Qt::BackgroundRole).value<QColor>(), QColor(255, 200, 205));
    EXPECT_FALSE(cell.data(Qt::DecorationRole).value<QIcon>().isNull()) << "a mark beside the colour";
    const QString what = QString::fromUtf8(c.fault).section(QStringLiteral(": "), 1);
    const QString spoken = cell.data(Qt::AccessibleDescriptionRole).toString();
    EXPECT_TRUE(spoken.contains(QStringLiteral("Zeile 2, Frage: Welches Tier bellt?. Fehler: ") + what)
                || spoken.contains(QStringLiteral(", Zeile 2. Fehler: ") + what))
        << spoken.toStdString();
    EXPECT_TRUE(spoken.startsWith(SetHeader::name(SetHeader::Column(c.column)) + QStringLiteral(", Zeile 2"))) << spoken.toStdString();
    // As a screen reader asks the table for the cell: its text and what it says of it.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(table);
    ASSERT_TRUE(reader && reader->tableInterface());
    QAccessibleInterface* readCell = reader->tableInterface()->cellAt(0, c.column);
    ASSERT_NE(readCell, nullptr);
    EXPECT_EQ(readCell->text(QAccessible::Description), spoken);
    EXPECT_EQ(readCell->text(QAccessible::Name), QString::fromUtf8(c.typed));

    // Enter on the fault goes to its cell, which tells its fault beneath the table.
    table->setCurrentIndex(model().index(0, 3 - (c.column == 3)));
    ui.editor.faults->setFocus();
    ui.editor.faults->setCurrentRow(0);
    press(Qt::Key_Return);
    EXPECT_EQ(table->currentIndex(), cell);
    EXPECT_EQ(QApplication::focusWidget(), table);
    EXPECT_TRUE(ui.editor.cellMessage->shownText().startsWith(QStringLiteral("Zeile 2: ") + what)) << ui.editor.cellMessage->shownText().toStdString();

    typeCell(0, c.column, good);
    waitForCheck();
    EXPECT_EQ(ui.editor.faults->count(), 0);
    EXPECT_EQ(ui.editor.faultsHeading->shownText(), QStringLiteral("Keine Fehler"));
    EXPECT_FALSE(model().index(0, c.column).data(Qt::BackgroundRole).isValid());
}

INSTANTIATE_TEST_SUITE_P(EachKindOfFault, MendingFaults, ::testing::ValuesIn(Faults),
                         [](const auto& info) { return std::string(info.param.name); });

// An answer emptied is a fault of its own cell; the whole row removed takes its faults with it.
TEST_F(EditorWindow, AnEmptiedAnswerIsItsCellsFaultAndARowRemovedTakesItsFaultsAlong)
{
    putSet(QStringLiteral("Tiere.csv"), OneAnimal + "2;;Wer miaut?;Katze;Hund;Maus;Kuh\r\n");
    openSets();
    editSet(QStringLiteral("Tiere"));
    table->setFocus();
    table->setCurrentIndex(model().index(1, 4));
    press(Qt::Key_Delete);
    waitForCheck();
    ASSERT_EQ(ui.editor.faults->count(), 1);
    EXPECT_EQ(ui.editor.faults->item(0)->text(), QStringLiteral("Zeile 3: „Falsch 1“ ist leer."));
    EXPECT_EQ(model().faultAt(1, 4), QStringLiteral("„Falsch 1“ ist leer."));
    EXPECT_EQ(model().faultAt(0, 4), QString());
    press(Qt::Key_Minus, Qt::ControlModifier);
    waitForCheck();
    EXPECT_EQ(ui.editor.faults->count(), 0);
    EXPECT_EQ(model().rowCount(), 1);
}

// While an answer is typed, the line beneath the table says once it no longer fits, and how much does.
TEST_F(EditorWindow, ATextTooLongForItsFieldSaysSoWhileItIsTyped)
{
    putSet(QStringLiteral("Tiere.csv"), OneAnimal);
    openSets();
    editSet(QStringLiteral("Tiere"));
    table->setFocus();
    table->setCurrentIndex(model().index(0, 4));
    type(QStringLiteral("Katz"));
    EXPECT_EQ(ui.editor.cellMessage->shownText(), QString());
    type(QStringLiteral("e mit sehr langem Schwanz und Pfoten"));
    const QString told = ui.editor.cellMessage->shownText();
    EXPECT_TRUE(told.startsWith(QStringLiteral("Zu lang für das Antwortfeld: es passen etwa "))) << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("…“"))) << told.toStdString();
    press(Qt::Key_Return);
    waitForCheck();
    ASSERT_EQ(ui.editor.faults->count(), 1);
    EXPECT_TRUE(ui.editor.faults->item(0)->text().startsWith(QStringLiteral("Zeile 2: „Falsch 1“ ist zu lang für das Antwortfeld: es passen etwa ")));
}

} // namespace
