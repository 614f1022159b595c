#pragma once
// The faults of a spreadsheet's zip (.xlsx, .ods), each one line in the player's words.
#include <QString>

namespace SheetFaults {
QString notATable();
QString emptyFirstSheet();
QString password();
QString broken();
QString tooManyParts();
QString tooLarge();
QString missingPart(const QString& part);
QString badXml(const QString& part);
QString tooDeep(const QString& part);
QString doctype(const QString& part);
}
