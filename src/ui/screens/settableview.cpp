/*
 * Gives the set's table the handling of a spreadsheet: copying and pasting blocks, adding,
 * removing and moving rows by key, and dropping a file on a row. Keys reach editorKey() first
 * unless a cell is being edited, and its commands change texts through the model, so each lands on
 * the undo stack. Commands on several cells take their rectangle from chosenBlock(), while paste
 * and row moves start from the current cell. The delegate at the end makes the cells' editors and
 * hands their texts to the model's setData(). The model has to be set by setSetModel() before the
 * commands are used.
 */
#include "settableview.h"
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>

namespace {

// A spreadsheet's clipboard holds at most what a set may: beyond it a paste is cut off.
constexpr qsizetype MaxPastedCharacters = 5 * 1024 * 1024;
// Counted in finished rows; readBlock() stops once it has this many.
constexpr qsizetype MaxPastedRows = 5000;

// A tab or line break would otherwise end the field when read back, and a leading quote would open
// a quoted one.
bool needsQuotes(const QString& field)
{
    return field.contains(u'\t') || field.contains(u'\n') || field.contains(u'"');
}

} // namespace

SetTableView::SetTableView(QWidget* parent) : QTableView(parent)
{
    // A single click just chooses a cell; typing, the edit key or a double click opens it.
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    // Keeps the chosen cells one rectangle, which chosenBlock() and the commands built on it rely
    // on.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(true);
    setWordWrap(false);
    // The view does not take ownership of a delegate set here; being its child is what gets it
    // deleted.
    setItemDelegate(new SetCellDelegate(this));
    setAcceptDrops(true); // a picture file dropped on a row
    setDragDropMode(QAbstractItemView::DropOnly);
}

void SetTableView::setSetModel(SetTableModel* model)
{
    // The same model is kept under its own type, since the commands call methods a plain
    // QAbstractItemModel lacks. Setting one by setModel() alone would leave model_ behind.
    model_ = model;
    QTableView::setModel(model);
}

// Reads tab-separated text one character at a time, with quotes round fields that hold tabs or
// line breaks. The text a, tab, "x, line break, y", line break gives one row of two fields, the
// second with the break inside. Rows may differ in length, and an empty text gives an empty block.
QList<QStringList> SetTableView::readBlock(const QString& text)
{
    QList<QStringList> block;
    QStringList row;
    QString field;
    bool quoted = false, fieldStarted = false;
    const QString plain = QString(text.left(MaxPastedCharacters)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (qsizetype i = 0; i < plain.size() && block.size() < MaxPastedRows; ++i) {
        const QChar c = plain[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one, so the second is skipped by ++i; a
            // single one ends the quoted part.
            if (c == u'"' && i + 1 < plain.size() && plain[i + 1] == u'"')
                field += plain[++i];
            else if (c == u'"')
                quoted = false;
            else
                field += c;
        } else if (c == u'"' && !fieldStarted) {
            // A quote opens a quoted field just at the field's start, so the one in 5" stays a
            // plain character. fieldStarted is set as well, so that a last field of "" still
            // counts as a field.
            quoted = fieldStarted = true;
        } else if (c == u'\t' || c == u'\n') {
            row << std::exchange(field, QString());
            fieldStarted = false;
            if (c == u'\n')
                block << std::exchange(row, QStringList());
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // Takes in a last line without a line break. After a closing line break both conditions are
    // false, so no empty row is added; "a" and a tab at the very end give "a" and an empty field.
    if (fieldStarted || !row.isEmpty())
        block << (row << field);
    return block;
}

QString SetTableView::writtenBlock(const QList<QStringList>& block)
{
    QString text;
    for (const QStringList& row : block) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0)
                text += u'\t';
            // A field reading say "hi" is written as "say ""hi""", which readBlock() turns back
            // into the same text.
            text += needsQuotes(row[c]) ? u'"' + QString(row[c]).replace(u'"', QStringLiteral("\"\"")) + u'"' : row[c];
        }
        text += u'\n';
    }
    return text;
}

// Columns are the rectangle's x and rows its y. With nothing selected the current cell stands in,
// and without one the rectangle is empty, which callers have to check. bottom() and right() are
// the last row and column themselves, so loops run up to and including them.
QRect SetTableView::chosenBlock() const
{
    const QModelIndexList chosen = selectionModel()->selectedIndexes();
    if (chosen.isEmpty())
        return currentIndex().isValid() ? QRect(currentIndex().column(), currentIndex().row(), 1, 1) : QRect();
    QRect block(chosen.first().column(), chosen.first().row(), 1, 1);
    for (const QModelIndex& i : chosen)
        block |= QRect(i.column(), i.row(), 1, 1);
    return block;
}

void SetTableView::copyChosen(bool cut)
{
    const QRect block = chosenBlock();
    if (block.isEmpty())
        return;
    QList<QStringList> texts;
    for (int r = block.top(); r <= block.bottom(); ++r) {
        QStringList row;
        for (int c = block.left(); c <= block.right(); ++c)
            row << model_->text(r, c);
        texts << row;
    }
    // The texts are on the clipboard before a cut empties the cells.
    QApplication::clipboard()->setText(writtenBlock(texts));
    if (cut)
        model_->putBlock(block.top(), block.left(), QList<QStringList>(texts.size(), QStringList(block.width())),
                         QStringLiteral("Ausschneiden"));
}

void SetTableView::paste()
{
    // In a table without rows this index is invalid too; the paste then starts at row 0, column 0,
    // and putBlock() adds the rows.
    const QModelIndex at = currentIndex().isValid() ? currentIndex() : model_->index(0, 0);
    const QList<QStringList> block = readBlock(QApplication::clipboard()->text());
    if (block.isEmpty())
        return;
    const int row = at.isValid() ? at.row() : 0, column = at.isValid() ? at.column() : 0;
    model_->putBlock(row, column, block, QStringLiteral("Einfügen"));
    qsizetype widest = 0;
    for (const QStringList& r : block)
        widest = std::max(widest, r.size());
    // Looked up after putBlock(), as the last row may be new. The widest row sets the right edge,
    // held to the table's last column: from column 2, a block 3 wide ends at min(2 + 3, columns) -
    // 1, so at column 4 if there is one.
    const QModelIndex last = model_->index(row + int(block.size()) - 1, std::min<int>(column + int(widest), model_->columnCount()) - 1);
    selectionModel()->select(QItemSelection(model_->index(row, column), last), QItemSelectionModel::ClearAndSelect);
}

void SetTableView::clearChosen()
{
    const QRect block = chosenBlock();
    if (!block.isEmpty())
        model_->putBlock(block.top(), block.left(), QList<QStringList>(block.height(), QStringList(block.width())),
                         QStringLiteral("Leeren"));
}

void SetTableView::finishEditing()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // The text is committed before the editor closes, else it would be lost. NoHint keeps
    // closeEditor() from going a row down as it does after Enter.
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void SetTableView::spreadColumns()
{
    // A resize may come before a model is set.
    if (!model_)
        return;
    // At 1000 pixels the round gets 100, the question 300 and each other column 120. The floor of
    // 300 keeps columns usable while the view is still tiny. Widths set by hand last until the
    // next resize.
    const int width = std::max(viewport()->width(), 300);
    for (int c = 0; c < model_->columnCount(); ++c) {
        const double share = c == SetHeader::Round ? 0.1 : c == SetHeader::Question ? 0.3 : 0.12;
        horizontalHeader()->resizeSection(c, int(width * share));
    }
}

void SetTableView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange) {
        horizontalHeader()->setFont(font());
        verticalHeader()->setFont(font());
        // The row height follows the font, so larger text is not cut off.
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    }
    QTableView::changeEvent(event);
}

void SetTableView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    spreadColumns();
}

void SetTableView::addRowBelow()
{
    // Without a current cell the row goes to the end, and the column of -1 becomes 0 below.
    const int row = currentIndex().isValid() ? currentIndex().row() + 1 : model_->rowCount();
    model_->insertEmptyRows(row, 1);
    setCurrentIndex(model_->index(row, std::max(currentIndex().column(), 0)));
}

void SetTableView::removeChosenRows()
{
    const QRect block = chosenBlock();
    if (block.isEmpty())
        return;
    model_->removeRowsAt(block.top(), block.height());
    // The row that moved up becomes current, or the last one if the end was removed: taking rows 3
    // and 4 of 5 leaves 3 rows, so min(3, 2) = 2.
    if (model_->rowCount() > 0)
        setCurrentIndex(model_->index(std::min(block.top(), model_->rowCount() - 1), block.left()));
}

void SetTableView::moveCurrentRow(int by)
{
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.row() + by < 0 || at.row() + by >= model_->rowCount())
        return;
    model_->moveRowTo(at.row(), at.row() + by);
    // The current cell goes along with its row, so that pressing the key again moves the same row
    // on.
    setCurrentIndex(model_->index(at.row() + by, at.column()));
}

// The editor's own keys; every other key as a table takes it.
bool SetTableView::editorKey(QKeyEvent* event)
{
    // The keypad's own modifier is masked out, so Ctrl with the keypad's plus or minus works as
    // with the main keys.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    const int key = event->key();
    QUndoStack& undo = model_->undoStack();
    // Undo can have other bindings on a platform, such as Alt+Backspace; asking for Ctrl alone
    // leaves those out.
    if (event->matches(QKeySequence::Undo) && mods == Qt::ControlModifier)
        undo.undo();
    else if (event->matches(QKeySequence::Redo) || (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_Z))
        undo.redo();
    else if (event->matches(QKeySequence::Copy))
        copyChosen(false);
    else if (event->matches(QKeySequence::Cut))
        copyChosen(true);
    else if (event->matches(QKeySequence::Paste))
        paste();
    else if (mods == Qt::NoModifier && (key == Qt::Key_Delete || key == Qt::Key_Backspace))
        clearChosen();
    else if (mods == Qt::ControlModifier && key == Qt::Key_B)
        emit pictureWanted();
    else if (mods == Qt::ControlModifier && key == Qt::Key_Plus)
        addRowBelow();
    else if (mods == Qt::ControlModifier && key == Qt::Key_Minus)
        removeChosenRows();
    else if (mods == Qt::AltModifier && (key == Qt::Key_Up || key == Qt::Key_Down))
        moveCurrentRow(key == Qt::Key_Up ? -1 : 1);
    else if (mods == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter) && currentIndex().isValid())
        setCurrentIndex(model_->index(std::min(currentIndex().row() + 1, model_->rowCount() - 1), currentIndex().column()));
    else
        return false;
    // A key counts as taken even if its command had nothing to do, such as Alt+Up in the first
    // row, so the table does not act on it as well.
    return true;
}

void SetTableView::keyPressEvent(QKeyEvent* event)
{
    if (model_ && state() != QAbstractItemView::EditingState && editorKey(event)) {
        event->accept();
        return;
    }
    // Esc outside a cell's edit leaves the editor, as on every panel.
    if (event->key() == Qt::Key_Escape) {
        // Qt passes an ignored key event on to the parent widget.
        event->ignore();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Enter in a cell keeps what was typed and goes one row down, as in a spreadsheet.
void SetTableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The hint Qt's delegate gives for Enter. Others, such as Tab's step to the next cell, are
    // passed on unchanged.
    const bool down = hint == QAbstractItemDelegate::SubmitModelCache;
    QTableView::closeEditor(editor, down ? QAbstractItemDelegate::NoHint : hint);
    if (down && currentIndex().row() + 1 < model_->rowCount())
        setCurrentIndex(model_->index(currentIndex().row() + 1, currentIndex().column()));
}

namespace {
// The one local file a drop carries; empty for anything else.
QString droppedFile(const QMimeData* data)
{
    // Several files at once are refused, since a drop is meant for one row.
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile())
        return {};
    return data->urls().first().toLocalFile();
}
}

void SetTableView::dragEnterEvent(QDragEnterEvent* event)
{
    // The place is not looked at yet: Qt sends no move events after a refused enter, so a drag
    // coming in beside the rows has to be accepted here.
    if (droppedFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

void SetTableView::dragMoveEvent(QDragMoveEvent* event)
{
    const bool onRow = indexAt(event->position().toPoint()).isValid();
    if (onRow && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void SetTableView::dropEvent(QDropEvent* event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    const QString file = droppedFile(event->mimeData());
    if (!at.isValid() || file.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The row becomes current before the signal, so that a receiver finds it chosen.
    setCurrentIndex(at);
    emit pictureDropped(at.row(), file);
}

SetCellDelegate::SetCellDelegate(SetTableView* view) : QStyledItemDelegate(view), view_(view) {}

// The columns whose cell is chosen from a list: the rounds 1 to 20, and the kinds of question
// (an empty "Art" is "Auswahl" too; the list's line takes a typed text as any cell does).
QStringList SetCellDelegate::choices(int column)
{
    // An empty list means the column gets a plain line to type in.
    QStringList offered;
    if (column == SetHeader::Round)
        for (int r = 1; r <= 20; ++r)
            offered << QString::number(r);
    if (column == SetHeader::Kind)
        offered << QStringLiteral("Auswahl") << QStringLiteral("Wahr/Falsch") << QStringLiteral("Schätzen");
    return offered;
}

QWidget* SetCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (const QStringList offered = choices(index.column()); !offered.isEmpty()) {
        auto* list = new QComboBox(parent);
        list->setEditable(true); // a text typed is kept as typed and checked as any other
        list->setAccessibleName(SetHeader::name(SetHeader::Column(index.column())));
        list->addItems(offered);
        return list;
    }
    auto* line = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (line) {
        line->setAccessibleName(SetHeader::name(SetHeader::Column(index.column())));
        // Stays on the same cell if rows shift while the editor is open. textEdited comes from
        // typing, not from the text setEditorData() puts in.
        const QPersistentModelIndex at(index);
        connect(line, &QLineEdit::textEdited, view_, [this, at](const QString& text) { emit view_->typing(at, text); });
    }
    return line;
}

void SetCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* rounds = qobject_cast<QComboBox*>(editor)) {
        // Shows the cell's text even if the list doesn't offer it, such as a round 21.
        rounds->setEditText(index.data(Qt::EditRole).toString());
        rounds->lineEdit()->selectAll(); // a key typed replaces the round, as in any other cell
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void SetCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* rounds = qobject_cast<QComboBox*>(editor)) {
        // Blanks at the ends go, so " 3 " is stored as "3". setData() then makes an undo step if
        // the text differs.
        model->setData(index, rounds->currentText().trimmed(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
