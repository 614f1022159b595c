#pragma once
// The editor's table as a spreadsheet is used: arrows, Tab, Enter (down), Home/End, F2 or typing
// to edit, Esc to take back the cell's edit; Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y); Ctrl+C, Ctrl+X
// and Ctrl+V of cells and blocks as tab-separated text, as LibreOffice and Excel put them on the
// clipboard (Ctrl+S, also while typing in a cell, is the editor's); Delete empties the cells chosen; Ctrl+Plus adds a row below, Ctrl+Minus removes the
// rows chosen, Alt+Up and Alt+Down move a row. "Runde" and "Art" are chosen from a list. A picture file
// dropped on a row (one local file) is offered for that row; Ctrl+B asks for one.
#include "settablemodel.h"
#include <QStyledItemDelegate>
#include <QTableView>

class SetTableView : public QTableView {
    Q_OBJECT
public:
    explicit SetTableView(QWidget* parent = nullptr);
    void setSetModel(SetTableModel* model);
    SetTableModel* setTableModel() const { return model_; }

    void copyChosen(bool cut);
    void paste();
    void addRowBelow();
    void removeChosenRows();
    void moveCurrentRow(int by);
    void clearChosen();
    // Keeps what is typed in a cell being edited, as Enter would, and closes its edit.
    void finishEditing();
    // Each column as wide as its texts want, the question's widest, in the table's width.
    void spreadColumns();

    // Tab-separated text as a spreadsheet puts it on the clipboard: a field with a tab, a line
    // break or a quote in quotes, quotes doubled; a last line break is no empty row.
    static QList<QStringList> readBlock(const QString& text);
    static QString writtenBlock(const QList<QStringList>& block);

signals:
    // The player types in a cell: what is typed so far, to tell whether it fits.
    void typing(const QModelIndex& index, const QString& text);
    // A picture file dropped on a row (from a file manager), or Ctrl+B for the chosen row's.
    void pictureDropped(int row, const QString& file);
    void pictureWanted();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // In full screen the table grows with the stage: its headers, rows and columns with it.
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    bool editorKey(QKeyEvent* event);
    QRect chosenBlock() const;

    SetTableModel* model_ = nullptr;
};

// Each cell edited in a line; "Runde" in a list of the rounds that also takes a typed number,
// "Art" in a list of the kinds of question.
class SetCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SetCellDelegate(SetTableView* view);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    // What a column's list offers; empty for a column typed into.
    static QStringList choices(int column);

private:
    SetTableView* view_;
};
