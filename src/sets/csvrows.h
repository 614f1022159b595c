#pragma once
// A spreadsheet file as rows of fields: CSV or TSV as LibreOffice Calc, Excel or an editor saves
// it. The separator is the one of ";", "," and tab that gives the header known column names;
// quoted fields may hold doubled quotes, separators and line breaks. UTF-8 (with or without a
// byte-order mark), else Windows-1252; CR LF or LF.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <optional>

struct CsvRow {
    int line = 0;       // as a spreadsheet numbers its rows: the first is 1, empty rows count too
    QStringList fields; // as written, quotes removed
};

namespace CsvRows {
// Every row that holds something, the header first; nothing when the bytes are no table.
std::optional<QList<CsvRow>> read(const QByteArray& bytes);
// Whether a row holds only empty cells: such a row is skipped wherever it stands.
bool isEmpty(const QStringList& fields);
// The column names a header may hold, lower case, blanks simplified.
bool isColumnName(const QString& name);
}
