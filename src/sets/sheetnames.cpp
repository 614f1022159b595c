/*
 * Collects the name attribute of each sheet element while walking one XML part: the workbook's if
 * the archive has it, else the content's. A fault on the way drops the names already found.
 */
#include "sheetnames.h"
#include "sheetarchive.h"
#include "sheetxml.h"

namespace {

QStringList namesIn(SheetArchive& archive, const QString& part, QStringView element, bool skipInside)
{
    QStringList names;
    SheetXml xml(archive, part);
    while (xml.next()) {
        if (!xml.isStart(element))
            continue;
        // The view reaches into attributes that the next element's start replaces, so the name is
        // copied.
        names << xml.attribute(u"name").toString();
        // A sheet's cells say nothing about the names: they are skipped, not looked through.
        if (skipInside)
            xml.skipElement();
    }
    return archive.failed() ? QStringList() : names;
}

} // namespace

namespace SheetNames {

QStringList of(const QByteArray& bytes)
{
    SheetArchive archive(bytes);
    if (archive.failed())
        return {};
    if (archive.has(QStringLiteral("xl/workbook.xml")))
        return namesIn(archive, QStringLiteral("xl/workbook.xml"), u"sheet", false);
    if (archive.has(QStringLiteral("content.xml")))
        return namesIn(archive, QStringLiteral("content.xml"), u"table", true);
    return {};
}

}
