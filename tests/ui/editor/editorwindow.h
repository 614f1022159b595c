#pragma once
// The editor as a player uses it: "Eigene Fragen", "Neu" or "Bearbeiten", keys typed into the
// table's cells, Ctrl+S; the set's file read back with the set reader.
#include "gameplay.h"
#include "questionset.h"
#include "seteditor.h"
#include "settableview.h"
#include <QDir>

struct EditorWindow : GamePlay {
    QDir fragen{w.dir.filePath(QStringLiteral("fragen"))};
    SetTableView* table = ui.editor.table;

    void putSet(const QString& fileName, const QByteArray& bytes);
    QByteArray fileBytes(const QString& fileName) const;
    // Start, "Eigene Fragen": the folder's sets listed, checked.
    void openSets();
    // "Bearbeiten" on the set of that name.
    void editSet(const QString& name);
    // The key reaches what has the focus, as a player's key does.
    static void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    static void type(const QString& text);
    // Goes to the cell and types its text as a player does: the first key opens the cell.
    void typeCell(int row, int column, const QString& text);
    // The set checked while typing: its check is in.
    void waitForCheck();
    SetEditor& editor() { return w.window->editor(); }
    SetTableModel& model() { return editor().model(); }
    QStringList rowTexts(int row); // Runde to Falsch 3
};
