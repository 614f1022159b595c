#pragma once
// Checks a set's file whole and finds every fault, each with its line as the spreadsheet numbers
// it, in the player's words. A set with any fault has no questions: never half a set.
#include "csvrows.h"
#include "setfield.h"
#include "setquestion.h"
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace SetChecker {

inline constexpr qint64 MaxBytes = 5 * 1024 * 1024;
inline constexpr int MaxQuestions = 5000;

struct Result {
    QList<SetQuestion> questions; // in the file's order; empty when there is a fault
    QStringList faults;
};

// Reads the bytes as CSV or TSV and checks the rows.
Result check(const QByteArray& bytes, const FitTest& fits);
// Checks rows already read from a spreadsheet: the header first, each row with its line as the
// spreadsheet numbers it. Rows of only empty cells are left out. Safe to call from several threads
// at once.
Result checkRows(const QList<CsvRow>& rows, const FitTest& fits);
// The one fault of a file that is too large to read.
QString tooLarge();

}
