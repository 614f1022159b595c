#pragma once
// The editor's table over a set: one row a question, one column for each column the game knows,
// in their order (the others the file has are kept, unseen). Every change goes through the undo
// stack; the checker's faults mark their cells by colour and a mark, and each cell tells a
// screen reader its column, its row's question and its fault.
#include "setdocument.h"
#include "setfaultplace.h"
#include <QAbstractTableModel>
#include <QHash>
#include <QUndoStack>

class SetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // One cell's text before and after a change.
    struct CellChange {
        int row = 0;
        int column = 0; // as the table shows it
        QString before, after;
    };

    explicit SetTableModel(QObject* parent = nullptr);

    void setDocument(const SetDocument& document);
    // The same texts with what the file keeps besides them changed: nothing to undo, nothing to check.
    void setDocumentKeepingUndo(const SetDocument& document) { document_ = document; }
    const SetDocument& document() const { return document_; }
    QUndoStack& undoStack() { return undo_; }
    const QUndoStack& undoStack() const { return undo_; }
    SetHeader::Column columnAt(int column) const { return SetHeader::Column(column); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // An edit by the player: one step to undo.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    QString text(int row, int column) const;
    // Texts put in from the top-left cell on, rows added where the block goes past the last; one
    // step to undo. Empty cells for an empty block.
    void putBlock(int row, int column, const QList<QStringList>& block, const QString& what);
    void insertEmptyRows(int row, int count);
    void removeRowsAt(int row, int count);
    void moveRowTo(int from, int to);

    // The checker's faults: each marks its cell, or its row's first cell.
    void setFaults(const QList<SetFaultPlace>& faults);
    QString faultAt(int row, int column) const;
    // The answers of the row that read the same as another of them; "Richtig" when none does.
    QList<int> alikeAnswers(int row) const;

    // Done by the undo stack's steps.
    void applyCells(const QList<CellChange>& changes, bool undo);
    void insertRowsDirect(int row, const QList<QStringList>& rows);
    QList<QStringList> takeRowsDirect(int row, int count);
    void moveRowDirect(int from, int to);

signals:
    // The set's texts changed: it is to be checked again.
    void edited();

private:
    int fieldOf(int column) const { return fields_[std::size_t(column)]; }
    QString spoken(int row, int column) const;
    void addColumn(int column);

    SetDocument document_;
    std::array<int, SetHeader::ColumnCount> fields_{};
    QHash<quint64, QString> faults_; // by row << 32 | column
    QUndoStack undo_;
};
