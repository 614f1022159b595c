#pragma once
// The first sheet of an .xlsx (Office Open XML, as Excel and LibreOffice save it) as rows: the
// workbook names its first sheet, the workbook's relations say which part holds it and its shared
// texts. A cell shows its shared or inline text (formatted runs joined), its number as stored,
// a formula its stored result, a truth value WAHR or FALSCH.
#include "csvrows.h"
#include "sheetpicture.h"

class SheetArchive;

namespace XlsxRows {
// The rows; on a fault the archive holds it and the rows are of no use.
// pictures, when given, receives the pictures anchored to a cell of a row.
QList<CsvRow> read(SheetArchive& archive, QList<SheetPicture>* pictures = nullptr);
}
