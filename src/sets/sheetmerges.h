#pragma once
// The merged cells of an .xlsx sheet (<mergeCell ref="A2:C3"/>). A spreadsheet shows the text of
// a merged range's first cell over the whole range and hides whatever the covered cells hold, so
// the set reads the first cell's text and nothing of the others. The merges follow the rows in
// the sheet's part; they are kept and applied to the rows once these are read.
#include "csvrows.h"
#include <QStringView>
#include <vector>

class SheetMerges {
public:
    // More than this is no quiz sheet: the file is too large for a set.
    static constexpr int MaxMerges = 100000;

    // A range as the sheet names it; false once there are more than MaxMerges.
    bool add(QStringView reference);
    // The covered cells of the rows emptied; rows in the order of their lines.
    void clearCovered(QList<CsvRow>& rows, qint64 columns) const;

private:
    struct Merge {
        qint64 firstLine, lastLine, firstColumn, lastColumn;
    };
    std::vector<Merge> merges_;
};
