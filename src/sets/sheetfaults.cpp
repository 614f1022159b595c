#include "sheetfaults.h"

namespace {
// A part's name comes from the file: at most a short part of it is quoted.
QString quotedPart(const QString& part)
{
    // A name of 45 characters becomes its first 40 and an ellipsis; one of 40 stays whole.
    const QString shown = part.size() > 40 ? part.left(40) + QStringLiteral("…") : part;
    return QStringLiteral("„") + shown + QStringLiteral("“");
}
}

namespace SheetFaults {

QString notATable() { return QStringLiteral("Die Datei ist keine Tabelle (CSV, TSV, XLSX oder ODS)."); }
// The set is the first sheet: questions put on another one are not found there.
QString emptyFirstSheet() { return QStringLiteral("Das erste Tabellenblatt ist leer: die Fragen gehören auf das erste Blatt."); }
QString password() { return QStringLiteral("Die Datei ist mit einem Passwort geschützt."); }
QString broken() { return QStringLiteral("Die Datei ist beschädigt und lässt sich nicht entpacken."); }
QString tooManyParts() { return QStringLiteral("Die Datei besteht aus zu vielen Teilen (mehr als 1.000)."); }
QString tooLarge() { return QStringLiteral("Die Datei ist entpackt zu groß für ein Fragenset."); }

QString missingPart(const QString& part)
{
    return QStringLiteral("In der Datei fehlt der Teil %1.").arg(quotedPart(part));
}

QString badXml(const QString& part)
{
    return QStringLiteral("Die Datei ist beschädigt: %1 ist kein gültiges XML.").arg(quotedPart(part));
}

QString tooDeep(const QString& part)
{
    return QStringLiteral("Die Datei ist zu tief verschachtelt (%1).").arg(quotedPart(part));
}

QString doctype(const QString& part)
{
    return QStringLiteral("Die Datei enthält eine Dokumenttyp-Angabe (%1) und wird darum nicht gelesen.")
        .arg(quotedPart(part));
}

} // namespace SheetFaults
