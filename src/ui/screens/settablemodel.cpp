/*
 * Shows a set's document as an editable table whose changes can be undone. The player's edits push
 * steps on undo_; running or undoing a step comes back to applyCells, insertRowsDirect,
 * takeRowsDirect or moveRowDirect, which alter document_, tell the view and emit edited(). fields_
 * maps a shown column to its place in the file's header, negative where the file lacks it, so it
 * is read again when the header grows. Faults are kept apart from the texts, by row and column,
 * and setFaults() replaces them as a whole.
 */
#include "settablemodel.h"
#include "setedits.h"
#include "setchecker.h"
#include "settext.h"
#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// The row is in the upper half, the column in the lower: row 2, column 3 gives 2 * 4294967296 + 3
// = 8589934595. setFaults() takes the key apart the same way.
quint64 keyOf(int row, int column) { return quint64(quint32(row)) << 32 | quint32(column); }

// The mark of a faulty cell beside its colour: a red sign with "!", so colour is not all it says.
QIcon faultMark()
{
    // Drawn at the first call and then shared, since data() wants it whenever a faulty cell is
    // painted. A QPixmap needs the running application, so it can't be a plain global.
    static const QIcon mark = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 20, 30));
        p.drawEllipse(QRectF(2, 2, 28, 28));
        p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 8), QPointF(16, 18));
        p.drawPoint(QPointF(16, 24.5));
        return QIcon(pixmap);
    }();
    return mark;
}

} // namespace

SetTableModel::SetTableModel(QObject* parent) : QAbstractTableModel(parent) {}

// The missing columns are added before the header is read, so that fields_ fits the document
// shown. Old faults and undo steps are dropped, as they name rows and columns of the former
// document.
void SetTableModel::setDocument(const SetDocument& document)
{
    beginResetModel();
    document_ = document;
    document_.addMissingColumns();
    const SetHeader header = SetHeader::read(document_.header);
    fields_ = header.field;
    faults_.clear();
    endResetModel();
    undo_.clear();
    emit edited();
}

int SetTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(document_.rows.size()); }

int SetTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : SetHeader::ColumnCount; }

QString SetTableModel::text(int row, int column) const
{
    if (row < 0 || row >= document_.rows.size() || column < 0 || column >= SetHeader::ColumnCount)
        return {};
    // value() gives an empty text for a negative field, so a column the file lacks reads as empty
    // cells.
    return document_.rows[row].value(fieldOf(column));
}

QString SetTableModel::faultAt(int row, int column) const { return faults_.value(keyOf(row, column)); }

// "Frage, Zeile 3: Welches Tier bellt? Fehler: „Falsch 1“ ist leer."
QString SetTableModel::spoken(int row, int column) const
{
    QString told = QStringLiteral("%1, Zeile %2").arg(SetHeader::name(columnAt(column))).arg(SetDocument::lineOf(row));
    if (column != SetHeader::Question)
        told += QStringLiteral(", Frage: ") + SetText::excerpt(text(row, SetHeader::Question));
    const QString fault = faultAt(row, column);
    return fault.isEmpty() ? told : told + QStringLiteral(". Fehler: ") + fault;
}

QVariant SetTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int row = index.row(), column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return text(row, column);
    case Qt::BackgroundRole: return faultAt(row, column).isEmpty() ? QVariant() : QVariant(QColor(255, 200, 205));
    // Black goes with the pale red, so the text stays readable where the palette's own text is
    // light.
    case Qt::ForegroundRole: return faultAt(row, column).isEmpty() ? QVariant() : QVariant(QColor(Qt::black));
    case Qt::DecorationRole: return faultAt(row, column).isEmpty() ? QVariant() : QVariant(faultMark());
    case Qt::ToolTipRole: return faultAt(row, column).isEmpty() ? QVariant() : QVariant(faultAt(row, column));
    case Qt::AccessibleDescriptionRole: return spoken(row, column);
    default: return {};
    }
}

QVariant SetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < SetHeader::ColumnCount ? SetHeader::name(columnAt(section)) : QString();
    return QString::number(SetDocument::lineOf(section)); // the row as the spreadsheet numbers it
}

Qt::ItemFlags SetTableModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable : Qt::NoItemFlags;
}

bool SetTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const QString after = value.toString();
    const QString before = text(index.row(), index.column());
    // An unchanged text makes no step, yet true is returned, as the edit was accepted. push() runs
    // the step at once.
    if (after != before)
        undo_.push(new CellsEdit(*this, {{index.row(), index.column(), before, after}},
                                 QStringLiteral("%1 geändert").arg(SetHeader::name(columnAt(index.column())))));
    return true;
}

void SetTableModel::putBlock(int row, int column, const QList<QStringList>& block, const QString& what)
{
    undo_.beginMacro(what);
    // With 5 rows, a block of 4 put in at row 3 needs 3 + 4 - 5 = 2 more. They are added first,
    // because applyCells() writes into rows that must exist.
    const int needed = row + int(block.size()) - rowCount();
    if (needed > 0)
        insertEmptyRows(rowCount(), needed);
    // Cells already holding the text are left out, so empty texts laid over a picture's column the
    // file lacks do not add that column. What goes past the table's last column is dropped.
    QList<CellChange> changes;
    for (qsizetype r = 0; r < block.size(); ++r)
        for (qsizetype c = 0; c < block[r].size() && column + c < SetHeader::ColumnCount; ++c)
            if (text(row + int(r), column + int(c)) != block[r][c])
                changes.append({row + int(r), column + int(c), text(row + int(r), column + int(c)), block[r][c]});
    if (!changes.isEmpty())
        undo_.push(new CellsEdit(*this, changes, what));
    undo_.endMacro();
}

void SetTableModel::insertEmptyRows(int row, int count)
{
    // The rows are as wide as the file's header, not as the table, since the unseen columns have
    // their fields in them too.
    undo_.push(new RowsInsert(*this, row, QList<QStringList>(count, QStringList(document_.header.size()))));
}

void SetTableModel::removeRowsAt(int row, int count)
{
    // A range reaching past the end is refused, not shortened: with 5 rows, removing 2 from row 4
    // on changes nothing.
    if (row >= 0 && count > 0 && row + count <= rowCount())
        undo_.push(new RowsRemove(*this, row, count));
}

void SetTableModel::moveRowTo(int from, int to)
{
    if (from != to && from >= 0 && to >= 0 && from < rowCount() && to < rowCount())
        undo_.push(new RowMove(*this, from, to));
}

void SetTableModel::applyCells(const QList<CellChange>& changes, bool undo)
{
    for (const CellChange& c : changes) {
        // Has to come before fieldOf() is used as an index. Undoing brings back the old text but
        // leaves the added column in the file.
        addColumn(c.column);
        document_.rows[c.row][fieldOf(c.column)] = undo ? c.before : c.after;
        emit dataChanged(index(c.row, c.column), index(c.row, c.column));
    }
    emit edited();
}

// A picture's columns are shown though the file lacks them; the first text put in one adds it
// to the header, at its end.
void SetTableModel::addColumn(int column)
{
    if (fieldOf(column) >= 0)
        return;
    // At the end of the header it shifts no field already there. The table showed the column
    // before, so the view needs no notice of a new one.
    document_.header << SetHeader::name(columnAt(column));
    document_.squareRows();
    fields_ = SetHeader::read(document_.header).field;
}

void SetTableModel::insertRowsDirect(int row, const QList<QStringList>& rows)
{
    // Qt wants the last new row itself: 3 rows put in at row 2 are rows 2 to 4.
    beginInsertRows({}, row, row + int(rows.size()) - 1);
    for (qsizetype r = 0; r < rows.size(); ++r)
        document_.rows.insert(row + r, rows[r]);
    document_.squareRows(); // rows taken before a picture's column was added are as wide again
    endInsertRows();
    emit edited();
}

QList<QStringList> SetTableModel::takeRowsDirect(int row, int count)
{
    beginRemoveRows({}, row, row + count - 1);
    // Copied before the removal with their unseen fields, so that the caller can put them back
    // whole.
    const QList<QStringList> taken = document_.rows.mid(row, count);
    document_.rows.remove(row, count);
    endRemoveRows();
    emit edited();
    return taken;
}

void SetTableModel::moveRowDirect(int from, int to)
{
    // Qt names the target by the row it goes before, counted while the moved row is still in its
    // old place: from 1 to 3 is passed as 4, from 3 to 1 as 1. QList::move() takes the final place
    // itself.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    document_.rows.move(from, to);
    endMoveRows();
    emit edited();
}

// The answers of the row that read the same as another of them, as the checker compares them.
QList<int> SetTableModel::alikeAnswers(int row) const
{
    const int answers[] = {SetHeader::Right, SetHeader::Wrong1, SetHeader::Wrong2, SetHeader::Wrong3};
    // With "Hund" as the right answer and as the second wrong one, both columns are listed; the
    // break keeps a column from being listed twice. Empty and overlong answers are passed over.
    QList<int> alike;
    for (int a : answers)
        for (int b : answers)
            if (a != b && !text(row, a).isEmpty() && text(row, a).size() <= SetChecker::MaxShortTextLength
                && SetText::sameKey(SetText::stored(text(row, a))) == SetText::sameKey(SetText::stored(text(row, b)))) {
                alike << a;
                break;
            }
    return alike.isEmpty() ? QList<int>{SetHeader::Right} : alike;
}

void SetTableModel::setFaults(const QList<SetFaultPlace>& faults)
{
    QHash<quint64, QString> marked;
    for (const SetFaultPlace& f : faults) {
        const int row = SetDocument::rowOf(f.line);
        if (f.line == 0 || row < 0 || row >= rowCount())
            continue;
        for (int column : f.answersAlike ? alikeAnswers(row) : QList<int>{f.column ? int(*f.column) : 0}) {
            // Several faults of one cell are joined with a space, so that none hides another.
            QString& cell = marked[keyOf(row, column)];
            cell = cell.isEmpty() ? f.what : cell + u' ' + f.what;
        }
    }
    // Old and new marks are both gone through, so a cell that lost its mark is redrawn too.
    // edited() is not emitted: no text changed, and there is nothing new to check.
    const QHash<quint64, QString> before = std::exchange(faults_, marked);
    for (const QHash<quint64, QString>* changed : {&before, const_cast<const QHash<quint64, QString>*>(&faults_)})
        for (auto it = changed->begin(); it != changed->end(); ++it) {
            const QModelIndex cell = index(int(it.key() >> 32), int(it.key() & 0xffffffff));
            emit dataChanged(cell, cell, {Qt::BackgroundRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::AccessibleDescriptionRole});
        }
}
