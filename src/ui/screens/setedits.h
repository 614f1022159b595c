/*
 * Turns each change of the table into two opposite calls on the model, redo() forward and undo()
 * back. Rows are found by number, so a step fits only the state that its place in the stack gives
 * it, and the model must outlive the steps.
 */
#pragma once
// The steps of the editor's undo stack: cells changed, rows added, removed or moved. Each holds
// what it needs to be undone and done again.
#include "settablemodel.h"
#include <QUndoCommand>

class CellsEdit : public QUndoCommand {
public:
    CellsEdit(SetTableModel& model, QList<SetTableModel::CellChange> changes, const QString& what);
    // The flag sets the direction: true puts the old contents back.
    void undo() override { model_.applyCells(changes_, true); }
    void redo() override { model_.applyCells(changes_, false); }

private:
    SetTableModel& model_;
    QList<SetTableModel::CellChange> changes_;
};

class RowsInsert : public QUndoCommand {
public:
    RowsInsert(SetTableModel& model, int row, QList<QStringList> rows);
    void undo() override { model_.takeRowsDirect(row_, int(rows_.size())); }
    void redo() override { model_.insertRowsDirect(row_, rows_); }

private:
    SetTableModel& model_;
    int row_;
    QList<QStringList> rows_;
};

class RowsRemove : public QUndoCommand {
public:
    RowsRemove(SetTableModel& model, int row, int count);
    void undo() override { model_.insertRowsDirect(row_, rows_); }
    // The removed rows are kept here for undo(), which the stack calls only after a redo().
    void redo() override { rows_ = model_.takeRowsDirect(row_, count_); }

private:
    SetTableModel& model_;
    int row_, count_;
    QList<QStringList> rows_;
};

class RowMove : public QUndoCommand {
public:
    RowMove(SetTableModel& model, int from, int to);
    // A move from 2 to 5 is undone as one from 5 to 2, so to_ has to be the row's number after the
    // move.
    void undo() override { model_.moveRowDirect(to_, from_); }
    void redo() override { model_.moveRowDirect(from_, to_); }

private:
    SetTableModel& model_;
    int from_, to_;
};
