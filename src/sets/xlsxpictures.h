#pragma once
// The pictures an .xlsx's sheet places in its rows: its drawing part anchors each picture to a
// cell (the anchor's "from" row), its relations name the picture's part in the zip. A picture
// part is unpacked once however many anchors show it, within the archive's limits.
#include "sheetpicture.h"
#include <QList>

class SheetArchive;

namespace XlsxPictures {
QList<SheetPicture> read(SheetArchive& archive, const QString& sheet);
}
