/*
 * Keeps a set's table in step with its header: names the header lacks are appended, then the rows
 * are cut or filled to its width. The line numbers for the checker come from a row's place in the
 * list.
 */
#include "setdocument.h"
#include <QFileInfo>

SetDocument SetDocument::empty(Kind kind)
{
    SetDocument document;
    document.kind = kind;
    document.separator = kind == Kind::Tsv ? '\t' : ';';
    document.addMissingColumns();
    return document;
}

SetDocument::Kind SetDocument::kindOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("xlsx"))
        return Kind::Xlsx;
    if (suffix == QLatin1String("ods"))
        return Kind::Ods;
    if (suffix == QLatin1String("tsv"))
        return Kind::Tsv;
    return Kind::Csv;
}

QString SetDocument::suffixOf(Kind kind)
{
    switch (kind) {
    case Kind::Xlsx: return QStringLiteral("xlsx");
    case Kind::Ods: return QStringLiteral("ods");
    case Kind::Tsv: return QStringLiteral("tsv");
    case Kind::Csv: break;
    }
    return QStringLiteral("csv");
}

int SetDocument::fieldOf(SetHeader::Column column) const
{
    return SetHeader::read(header).field[std::size_t(column)];
}

// Appending at the end keeps the field numbers of the columns already there, so the rows' texts
// stay under their names.
void SetDocument::addMissingColumns()
{
    const SetHeader known = SetHeader::read(header);
    for (int c = 0; c < SetHeader::TextColumnCount; ++c)
        if (!known.has(SetHeader::Column(c)))
            header << SetHeader::name(SetHeader::Column(c));
    squareRows();
}

// Under a header of 7 names, a row of 5 gains two empty texts and a row of 9 loses its last two.
void SetDocument::squareRows()
{
    for (QStringList& row : rows) {
        while (row.size() < header.size())
            row << QString();
        if (row.size() > header.size())
            row.resize(header.size());
    }
}

QList<CsvRow> SetDocument::rowsToCheck() const
{
    QList<CsvRow> checked;
    checked.reserve(rows.size() + 1);
    checked.append({1, header, 0});
    for (qsizetype r = 0; r < rows.size(); ++r)
        checked.append({lineOf(int(r)), rows[r], 0});
    return checked;
}
