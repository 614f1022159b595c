/*
 * Builds the undo steps, each with its text for the undo stack. Nothing changes in the model yet:
 * QUndoStack calls redo() when a step is pushed, and that makes the change.
 */
#include "setedits.h"

CellsEdit::CellsEdit(SetTableModel& model, QList<SetTableModel::CellChange> changes, const QString& what)
    : QUndoCommand(what), model_(model), changes_(std::move(changes))
{
}

RowsInsert::RowsInsert(SetTableModel& model, int row, QList<QStringList> rows)
    : QUndoCommand(QStringLiteral("Zeile dazu")), model_(model), row_(row), rows_(std::move(rows))
{
}

RowsRemove::RowsRemove(SetTableModel& model, int row, int count)
    : QUndoCommand(QStringLiteral("Zeile weg")), model_(model), row_(row), count_(count)
{
}

RowMove::RowMove(SetTableModel& model, int from, int to)
    : QUndoCommand(QStringLiteral("Zeile verschieben")), model_(model), from_(from), to_(to)
{
}
