#pragma once
// The first table of an .ods (OpenDocument, as LibreOffice saves it) as rows. A cell shows its
// paragraphs joined by line breaks, with its repeated spaces, tabs and formatted parts; a number
// cell its number as stored ("3", not "3,00"). Repeated rows and cells count as often as they
// stand, an empty one at no cost.
#include "csvrows.h"
#include "sheetpicture.h"

class SheetArchive;

namespace OdsRows {
// The rows; on a fault the archive holds it and the rows are of no use.
// pictures, when given, receives the pictures anchored to a cell of a row.
QList<CsvRow> read(SheetArchive& archive, QList<SheetPicture>* pictures = nullptr);
}
