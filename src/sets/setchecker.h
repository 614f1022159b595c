#pragma once
// Checks a set's file whole and finds every fault, each with its line as the spreadsheet numbers
// it, in the player's words. A set with any fault has no questions: never half a set. Reentrant:
// several checks may run at once on worker threads, each with its own fit test.
#include "csvrows.h"
#include "setfield.h"
#include "setquestion.h"
#include <QByteArray>
#include <QList>
#include <QStringList>

class SetBudget;
class SetPictures;

namespace SetChecker {

inline constexpr qint64 MaxBytes = 5 * 1024 * 1024;
inline constexpr int MaxQuestions = 5000;
// A text longer than this fits no field of the board, whatever its letters: it is too long
// without being measured, and measuring a long text costs. The question's field holds about
// 500 of the narrowest characters, an answer's and the category's about 70.
inline constexpr int MaxTextLength = 600;
inline constexpr int MaxShortTextLength = 120; // an answer or a category
// The faults told one by one; the others are counted in one last line.
inline constexpr int MaxFaults = 100;

struct Result {
    QList<SetQuestion> questions; // in the file's order; empty when there is a fault
    QStringList faults;
};

// Reads the bytes as CSV or TSV and checks the rows.
Result check(const QByteArray& bytes, const FitTest& fits);
// The same within a budget: a file that spends it is refused with its one line (SetBudget::fault).
Result check(const QByteArray& bytes, const FitTest& fits, SetBudget& budget);
// The same with the pictures the rows name or hold: each checked, a fault with its row.
Result check(const QByteArray& bytes, const FitTest& fits, SetBudget& budget, SetPictures& pictures);
// Checks rows already read from a spreadsheet: the header first, each row with its line as the
// spreadsheet numbers it. Rows of only empty cells are left out.
Result checkRows(const QList<CsvRow>& rows, const FitTest& fits);
Result checkRows(const QList<CsvRow>& rows, const FitTest& fits, SetBudget& budget);
Result checkRows(const QList<CsvRow>& rows, const FitTest& fits, SetBudget& budget, SetPictures& pictures);
// The one fault of a file that is too large to read.
QString tooLarge();
// The one fault of a file that is no CSV or TSV.
QString noTable();

}
