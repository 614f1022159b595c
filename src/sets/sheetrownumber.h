#pragma once
// The number an .xlsx gives a row (<row r="12">): rows stand in the order of their numbers, and
// no sheet has more than 1,048,576 of them. A number that goes back, stands still or reaches
// beyond is a fault at that row: the rows around it are never renumbered or dropped unsaid.
#include <QString>

namespace SheetRowNumber {
inline constexpr qint64 LastRow = 1048576;

struct Named {
    qint64 line = 0; // the row's line when it is sound
    QString fault;   // else what is wrong, one line
};
// The row named by r ("" for the row after the last) that follows the row `previous`.
Named after(QStringView r, qint64 previous);
}
