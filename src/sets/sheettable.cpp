/*
 * Builds the rows in the order startRow(), cell(), endRow(); a row is stored only at its end, and
 * rows() then cuts or pads copies to the header's width.
 */
#include "sheettable.h"
#include "setchecker.h"
#include "settext.h"

void SheetTable::startRow(qint64 line)
{
    line_ = std::min(std::max(line, line_ + 1), MaxLine + 1);
    current_.clear();
    currentCharacters_ = 0;
    empty_ = true;
}

QString SheetTable::asCell(const QString& text)
{
    const QString bounded = SetText::bounded(text, SetChecker::MaxTextLength);
    return QStringView(bounded).trimmed().isEmpty() ? QString() : bounded;
}

void SheetTable::cell(qint64 column, const QString& text)
{
    if (text.isEmpty())
        return;
    empty_ = false;
    if (column < 0 || column >= MaxColumns)
        return;
    while (current_.size() <= column)
        current_.append(QString());
    current_[column] = text;
    currentCharacters_ += text.size();
}

void SheetTable::endRow(qint64 times)
{
    times = std::max<qint64>(times, 1);
    if (!empty_) {
        for (qint64 i = 0; i < times && !full(); ++i) {
            rows_.append({int(std::min(line_ + i, MaxLine)), current_});
            characters_ += currentCharacters_;
        }
    }
    line_ = std::min(line_ + times - 1, MaxLine + 1);
    empty_ = true;
    currentCharacters_ = 0;
}

bool SheetTable::full() const
{
    // The 1 is the header's row. Reading goes one row past the allowed number, so that too many
    // can be told from just enough.
    return rows_.size() > SetChecker::MaxQuestions + 1 || line_ > MaxLine || tooLarge();
}

QList<CsvRow> SheetTable::rows() const
{
    QList<CsvRow> rows = rows_;
    if (rows.isEmpty())
        return rows;
    // The header's width is up to its last cell with something in it; a note beyond stays unread.
    qsizetype width = rows.first().fields.size();
    while (width > 0 && QStringView(rows.first().fields[width - 1]).trimmed().isEmpty())
        --width;
    for (CsvRow& row : rows)
        row.fields.resize(width);
    return rows;
}
