/*
 * Finds which field holds which column by comparing names, then reads a row's cells through that
 * map. A header with faults still yields a map, so faults must be looked at before the rows are
 * trusted.
 */
#include "setheader.h"

QString SetHeader::name(Column column)
{
    // In the order of enum Column, which indexes it. A column added there without a name here
    // would get an empty one and match blank header cells.
    static const std::array<QString, ColumnCount> names = {
        QStringLiteral("Runde"), QStringLiteral("Kategorie"), QStringLiteral("Frage"), QStringLiteral("Richtig"),
        QStringLiteral("Falsch 1"), QStringLiteral("Falsch 2"), QStringLiteral("Falsch 3"),
        QStringLiteral("Bild"), QStringLiteral("Bildtext"), QStringLiteral("Art"), QStringLiteral("Einheit"),
        QStringLiteral("Toleranz")};
    return names[std::size_t(column)];
}

// The category, a picture and what only some kinds of question use.
bool SetHeader::isOptional(Column column) { return column == Category || column >= Picture; }

SetHeader SetHeader::read(const QStringList& header)
{
    SetHeader h;
    h.field.fill(-1);
    h.width = int(header.size());
    for (int f = 0; f < h.width; ++f) {
        // Blanks inside are collapsed too: " FALSCH   1 " becomes "falsch 1".
        const QString key = header[f].simplified().toLower();
        for (int c = 0; c < ColumnCount; ++c) {
            if (key != name(Column(c)).toLower())
                continue;
            // The first of two equal columns keeps its field.
            if (h.field[std::size_t(c)] >= 0)
                h.faults << QStringLiteral("Spalte „%1“ steht zweimal in der Kopfzeile.").arg(name(Column(c)));
            else
                h.field[std::size_t(c)] = f;
        }
    }
    for (int c = 0; c < ColumnCount; ++c)
        if (!isOptional(Column(c)) && h.field[std::size_t(c)] < 0)
            h.faults << QStringLiteral("Spalte „%1“ fehlt.").arg(name(Column(c)));
    return h;
}

QString SetHeader::text(const QStringList& row, Column column) const
{
    // A row may be shorter than the header; its lacking cells read as empty.
    const int f = field[std::size_t(column)];
    return f >= 0 && f < row.size() ? row[f] : QString();
}
