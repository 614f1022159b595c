#pragma once
// A spreadsheet file as rows of fields: CSV or TSV as LibreOffice Calc, Excel or an editor saves
// it. The separator is the one of ";", "," and tab that gives the header known column names;
// quoted fields may hold doubled quotes, separators and line breaks. UTF-8 (with or without a
// byte-order mark), UTF-16 with its mark, else Windows-1252 (see setencoding.h); CR LF or LF.
// Quotes as csvquotes.h tells. The reading is bounded: rows past a limit are not kept, and of a
// row only as many fields as the header has (or MaxFields) are kept, the others only counted.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

class SetBudget;

struct CsvRow {
    int line = 0;       // as a spreadsheet numbers its rows: the first is 1, empty rows count too
    QStringList fields; // as written, quotes removed
    qsizetype moreFields = 0; // fields past those kept, counted only

    qsizetype width() const { return fields.size() + moreFields; }
};

// What reading a file finds besides its rows.
struct CsvTable {
    QList<CsvRow> rows;     // every row that holds something, the header first
    QList<int> strayLines;  // the rows with bytes that are not of the file's encoding
    QString written;        // that encoding, for the fault: "UTF-8" or "UTF-16"
    int unclosedLine = 0;   // a quote never closed opens in this row: it and the rest are not read
};

namespace CsvRows {
inline constexpr int MaxFields = 100;
// The rows of the bytes, at most maxRows of them; nothing when the bytes are no table.
std::optional<CsvTable> readTable(const QByteArray& bytes, int maxRows);
// The same within a budget: once it is spent the reading ends, and what it found is of no use.
// A kept field is bounded (SetText::bounded) to what shows whether it fits.
std::optional<CsvTable> readTable(const QByteArray& bytes, int maxRows, SetBudget& budget);
// Every row that holds something, the header first; nothing when the bytes are no table.
std::optional<QList<CsvRow>> read(const QByteArray& bytes);
// Whether a row holds only empty cells: such a row is skipped wherever it stands.
bool isEmpty(const QStringList& fields);
// The column names a header may hold, lower case, blanks simplified.
bool isColumnName(const QString& name);
// The separator a file's rows are read with: ';', ',' or tab; nothing when the bytes are no table.
std::optional<char> separatorOfFile(const QByteArray& file);
}
