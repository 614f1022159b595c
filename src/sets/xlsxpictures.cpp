/*
 * Turns the anchors of a sheet's drawing into pictures with a row and a name. The sheet's
 * relations lead to the drawing, its XML gives each anchor's row, relation id and name, and the
 * drawing's own relations turn the id into a part to unpack. A sheet without a drawing gives an
 * empty list and raises no fault here; an archive that has failed by the end gives an empty list
 * too.
 */
#include "xlsxpictures.h"
#include "sheetarchive.h"
#include "sheetxml.h"
#include "xlsxrelations.h"
#include <QHash>

namespace {

struct Anchor {
    int row = -1;  // as the drawing counts rows: the first is 0
    QString embed; // the relation's id of the picture
    QString name;  // as the spreadsheet shows it
};

// The anchors of a drawing that name a picture, each with the row of its top-left cell.
QList<Anchor> anchors(SheetArchive& archive, const QString& drawing)
{
    QList<Anchor> found;
    SheetXml xml(archive, drawing);
    Anchor anchor;
    bool inFrom = false;
    while (xml.next()) {
        if (xml.isStart(u"twoCellAnchor") || xml.isStart(u"oneCellAnchor")) {
            anchor = {};
        } else if (xml.isStart(u"from") || xml.isEnd(u"from")) {
            // A two-cell anchor has a "row" in its "to" element as well; the flag keeps that one
            // from overwriting the top-left row.
            inFrom = xml.isStart();
        } else if (inFrom && xml.isStart(u"row") && xml.next() && xml.isText()) {
            bool number = false;
            const int row = xml.xml().text().toInt(&number);
            // The upper bound leaves room for the + 1 in read(); a row out of range or not a
            // number becomes -1, which drops the anchor at its end.
            anchor.row = number && row >= 0 && row < (1 << 24) ? row : -1;
        } else if (xml.isStart(u"cNvPr")) {
            anchor.name = xml.attribute(u"name").toString();
        } else if (xml.isStart(u"blip")) {
            anchor.embed = xml.attribute(u"embed").toString();
        } else if ((xml.isEnd(u"twoCellAnchor") || xml.isEnd(u"oneCellAnchor")) && anchor.row >= 0 && !anchor.embed.isEmpty()) {
            found.append(anchor);
        }
    }
    return found;
}

QString partFileName(const QString& part) { return part.mid(part.lastIndexOf(u'/') + 1); }

} // namespace

namespace XlsxPictures {

QList<SheetPicture> read(SheetArchive& archive, const QString& sheet)
{
    if (sheet.isEmpty() || !archive.has(XlsxRelations::relationsOf(sheet)))
        return {};
    const QString drawing = XlsxRelations::read(archive, sheet).drawing;
    if (drawing.isEmpty() || !archive.has(drawing) || !archive.has(XlsxRelations::relationsOf(drawing)))
        return {};
    const XlsxRelations::Relations ofDrawing = XlsxRelations::read(archive, drawing);
    QHash<QString, QByteArray> unpacked;
    QList<SheetPicture> pictures;
    for (const Anchor& anchor : anchors(archive, drawing)) {
        const QString part = ofDrawing.targets.value(anchor.embed);
        if (archive.failed() || part.isEmpty())
            continue;
        // A part the zip lacks is kept as empty bytes, so its anchors still yield a picture, with
        // no data.
        if (!unpacked.contains(part))
            unpacked.insert(part, archive.has(part) ? archive.wholePart(part) : QByteArray());
        pictures.append({anchor.row + 1, anchor.name.isEmpty() ? partFileName(part) : anchor.name, unpacked.value(part)});
    }
    return archive.failed() ? QList<SheetPicture>() : pictures;
}

}
