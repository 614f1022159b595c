/*
 * Drives the editor through clicks and key events sent to whatever has the focus, and reads
 * results from the model or the set's file. Sets are put in the folder first, then listed, then
 * opened. A failed ASSERT here ends only the helper, and the calling test runs on.
 */
#include "editorwindow.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTest>

void EditorWindow::putSet(const QString& fileName, const QByteArray& bytes)
{
    QDir(w.dir.path()).mkpath(QStringLiteral("fragen"));
    QFile f(fragen.filePath(fileName));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray EditorWindow::fileBytes(const QString& fileName) const
{
    // A file that can't be opened gives the same empty bytes as an empty one.
    QFile f(fragen.filePath(fileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EditorWindow::openSets()
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.setsButton));
    w.settleSetChecks();
}

void EditorWindow::editSet(const QString& name)
{
    // Matches by beginning, so "Tier" would also find "Tiere"; the first match is taken.
    const QList<QListWidgetItem*> items = ui.sets.sets->findItems(name, Qt::MatchStartsWith);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    ui.sets.sets->setCurrentItem(items.first());
    ASSERT_TRUE(clickLikePlayer(ui.sets.editButton));
    QElapsedTimer clock; // the file is read on a thread of its own
    clock.start();
    // qWait keeps the event loop running while the panel is awaited, for 20 seconds at most.
    while (!ui.editor.panel->isVisible() && clock.elapsed() < 20000)
        QTest::qWait(2);
    ASSERT_TRUE(ui.editor.panel->isVisible());
    waitForCheck();
}

void EditorWindow::press(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClick(focused, Qt::Key(key), modifiers);
    runWaitingEvents(); // a cell's edit is kept on the loop's next pass after Enter
}

void EditorWindow::type(const QString& text)
{
    for (QChar c : text) {
        // Looked up again for each character: the first key opens the cell, and the rest must go
        // to its line.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, QString(c));
    }
}

void EditorWindow::typeCell(int row, int column, const QString& text)
{
    table->setFocus();
    table->setCurrentIndex(model().index(row, column));
    type(text);
    press(Qt::Key_Return);
}

void EditorWindow::waitForCheck()
{
    QElapsedTimer clock;
    clock.start();
    // Events run once before the first look at checked().
    do
        QTest::qWait(2);
    while (!editor().checked() && clock.elapsed() < 20000);
    ASSERT_TRUE(editor().checked());
}

QStringList EditorWindow::rowTexts(int row)
{
    QStringList texts;
    for (int c = SetHeader::Round; c <= SetHeader::Wrong3; ++c) // the question's texts, not its picture
        texts << model().text(row, c);
    return texts;
}
