/*
 * Finds the "_rels" part that belongs to a part and reads its entries into a table from id to part
 * name, with the targets of three known types also kept by themselves.
 */
#include "xlsxrelations.h"
#include "sheetxml.h"
#include <QDir>

namespace XlsxRelations {

QString partName(const QString& from, const QString& target)
{
    // A leading slash counts from the zip's root, and part names here have none.
    if (target.startsWith(u'/'))
        return QDir::cleanPath(target.mid(1));
    const QString folder = from.contains(u'/') ? from.left(from.lastIndexOf(u'/')) : QString();
    // "../drawings/drawing1.xml" named by "xl/worksheets/sheet1.xml" becomes
    // "xl/drawings/drawing1.xml".
    return QDir::cleanPath(folder.isEmpty() ? target : folder + u'/' + target);
}

QString relationsOf(const QString& part)
{
    // Without a slash this is -1, so the folder is empty; an empty part gives "_rels/.rels", the
    // relations of the whole package.
    const qsizetype slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

Relations read(SheetArchive& archive, const QString& part)
{
    Relations r;
    SheetXml xml(archive, relationsOf(part));
    while (xml.next()) {
        if (!xml.isStart(u"Relationship") || xml.attribute(u"TargetMode") == u"External")
            continue;
        const QString type = xml.attribute(u"Type").toString();
        const QString target = partName(part, xml.attribute(u"Target").toString());
        r.targets.insert(xml.attribute(u"Id").toString(), target);
        if (type.endsWith(QLatin1String("/sharedStrings")))
            r.sharedStrings = target;
        else if (type.endsWith(QLatin1String("/officeDocument")))
            r.officeDocument = target;
        else if (type.endsWith(QLatin1String("/drawing")))
            r.drawing = target;
    }
    return r;
}

}
