#pragma once
// Where a fault of the checker lies: its line, as the spreadsheet numbers rows, and the column it
// names, so that the editor marks the cell the player is to mend. A fault of the whole file
// (a column missing) has no line; a fault of a whole row (its number of fields) no column.
#include "setheader.h"
#include <QString>
#include <optional>

struct SetFaultPlace {
    int line = 0;                                // 0: the file's, not a row's
    std::optional<SetHeader::Column> column;     // none: the whole row's
    QString what;                                // the fault without "Zeile 3: "
    bool answersAlike = false;                   // two answers read the same: both are to be mended

    static SetFaultPlace of(const QString& fault);
};
