#pragma once
// The names of a spreadsheet's sheets, in their order, as its workbook (an .xlsx) or its content
// (an .ods) lists them; empty for a file that is no spreadsheet or cannot be read.
#include <QByteArray>
#include <QStringList>

namespace SheetNames {
QStringList of(const QByteArray& bytes);
}
