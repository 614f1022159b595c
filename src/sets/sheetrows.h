#pragma once
// A spreadsheet's own file as rows, told from a CSV by its first bytes: an .xlsx or .ods is a
// zip; an .xlsx saved with a password is an encrypted compound file of Office's.
#include "csvrows.h"
#include "sheetpicture.h"

namespace SheetRows {

// True for the first bytes of a zip or of an Office compound file.
bool isSheetFile(const QByteArray& bytes);

struct Read {
    QList<CsvRow> rows; // the header first, as a CSV's
    QString fault;      // the one fault that stopped the reading, else empty
    QList<SheetPicture> pictures; // placed in the rows
};
Read read(const QByteArray& bytes);
// The same within a budget: a file that spends it is refused with its one line.
Read read(const QByteArray& bytes, SetBudget& budget);

// "xlsx" or "ods" for a file of that kind, else empty.
QString suffixOf(const QByteArray& bytes);

}
