#pragma once
// The rows of a spreadsheet's first sheet as the checker takes them, built cell by cell while the
// sheet is read: each row with its number as the spreadsheet shows it (empty, repeated and hidden
// rows count), rows of only empty cells left out, every row as wide as the header. Bounded: a
// row repeated a million times costs nothing when it is empty, and reading may stop once more
// rows are there than a set may have.
#include "csvrows.h"

class SheetTable {
public:
    static constexpr int MaxColumns = 64;               // the columns read; the rest only count as "not empty"
    static constexpr qint64 MaxLine = 1 << 24;          // beyond any spreadsheet's last row
    static constexpr qint64 MaxCharacters = 8 << 20;    // all the texts of the rows together

    // Starts a row; a number not beyond the last row's is taken as the row after it.
    void startRow(qint64 line);
    // A cell's text as the table takes it: bounded (SetText::bounded), and empty when it is only
    // blanks. Made once for each text read: a shared text may stand in a thousand cells.
    static QString asCell(const QString& text);
    // A cell of the current row, column 0 being "A": a text as asCell() gives it.
    void cell(qint64 column, const QString& text);
    // Ends the current row, which stands `times` times in a row.
    void endRow(qint64 times = 1);
    qint64 lastLine() const { return line_; }

    // Enough read: the rows are more than a set may have or reach beyond any spreadsheet.
    bool full() const;
    bool tooLarge() const { return characters_ + currentCharacters_ > MaxCharacters; }
    QList<CsvRow> rows() const;

private:
    QList<CsvRow> rows_;
    QStringList current_;
    qint64 currentCharacters_ = 0;
    bool empty_ = true;
    qint64 line_ = 0;
    qint64 characters_ = 0;
};
