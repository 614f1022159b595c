#pragma once
// The relations of an .xlsx's part (its "_rels" part): which part each id names.
#include <QHash>
#include <QString>

class SheetArchive;

namespace XlsxRelations {

struct Relations {
    QHash<QString, QString> targets; // by the relation's id
    QString sharedStrings;
    QString officeDocument;
    QString drawing;                 // a sheet's pictures and shapes
};

// A relation's target as a part's name: relative to the folder of the part that names it.
QString partName(const QString& from, const QString& target);
// The part that lists the relations of a part: "xl/_rels/workbook.xml.rels" for "xl/workbook.xml".
QString relationsOf(const QString& part);
Relations read(SheetArchive& archive, const QString& part);

}
