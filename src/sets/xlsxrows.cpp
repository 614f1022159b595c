/*
 * Reads a workbook's first sheet into rows, going from part to part by relations. The package's
 * relations give the workbook, the workbook gives the first sheet's id, and its relations turn
 * that id into a part and name the shared texts. Those texts are loaded before the sheet, since
 * its cells hold indexes into them. Cells then go one by one into a table that bounds them, and
 * merged ranges are gathered on the way and applied to the finished rows. Faults are kept in the
 * archive, which read() asks before it hands anything on.
 */
#include "xlsxrows.h"
#include "xlsxpictures.h"
#include "xlsxrelations.h"
#include "setchecker.h"
#include "settext.h"
#include "sheetarchive.h"
#include "sheetfaults.h"
#include "sheetmerges.h"
#include "sheetrownumber.h"
#include "sheettable.h"
#include "sheetxml.h"
#include <QHash>
#include <QRegularExpression>

namespace {

// Bounds the number of entries, as the budget bounds their bytes.
constexpr int MaxSharedTexts = 1 << 20;

// Excel writes characters XML cannot hold as "_x000D_"; "_x005F_" stands for "_" itself.
QString unescaped(QString text)
{
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString out;
    qsizetype from = 0;
    // One pass over the original text, so what an escape yields is not read as another:
    // "_x005F_x000D_" becomes the plain text "_x000D_", because the "_" that would begin the
    // second escape is already used up.
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += QChar(char16_t(m.capturedView(1).toUShort(nullptr, 16)));
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

// The text of a shared or inline string: its runs joined, their phonetic hints left out.
QString richText(SheetXml& xml)
{
    QString text;
    // Counts the growing text at two bytes for each UTF-16 unit; a run the budget refuses is not
    // appended.
    SetBudgetHold held(xml.budget());
    bool inText = false;
    // The depth of the element the reader stands on. The loop ends once the depth falls below it,
    // so the caller goes on behind this string and not inside the next.
    const int depth = xml.depth();
    while (xml.depth() >= depth && xml.next()) {
        if (xml.isStart(u"rPh"))
            xml.skipElement();
        else if (xml.isStart(u"t"))
            inText = true;
        else if (xml.isEnd(u"t"))
            inText = false;
        else if (inText && xml.isText() && held.resize(2 * (text.size() + xml.xml().text().size())))
            text += xml.xml().text();
    }
    return unescaped(text);
}

// Each shared text as a cell keeps it, bounded once here: a thousand cells may show one text.
QStringList sharedTexts(SheetArchive& archive, const QString& part)
{
    QStringList texts;
    if (part.isEmpty())
        return texts;
    SetBudgetHold held(archive.budget());
    qint64 heldBytes = 0;
    SheetXml xml(archive, part);
    while (xml.next()) {
        if (!xml.isStart(u"si"))
            continue;
        if (texts.size() >= MaxSharedTexts) {
            archive.fail(SheetFaults::tooLarge());
            break;
        }
        texts.append(SheetTable::asCell(richText(xml)));
        // The fixed 32 bytes make empty texts count too: a text of 10 units costs 52, an empty one
        // 32.
        heldBytes += 2 * texts.last().size() + 32;
        if (!held.resize(heldBytes) || !archive.spend(texts.last().size()))
            archive.fail(SetBudget::fault());
    }
    held.resize(0); // the list is handed on; what it holds now is the table's
    return texts;
}

// "C12" → column 2 (0 is "A"); -1 without letters.
qint64 columnOf(QStringView reference)
{
    // Letters are digits from 1 to 26 in base 26: "AB" gives 1, then 1 * 26 + 2 = 28, less one is
    // column 27. The cap at each step keeps a long run of letters from overflowing.
    qint64 column = 0;
    for (QChar c : reference) {
        if (c < u'A' || c > u'Z')
            break;
        column = std::min<qint64>(column * 26 + (c.unicode() - u'A' + 1), 1 << 20);
    }
    return column - 1;
}

// A cell as the XML has it, before its type decides which of the two texts is shown.
struct Cell {
    QString type;
    QString value;  // <v>: a number, a shared text's index, a stored result
    QString inline_; // <is>
};

Cell readCell(SheetXml& xml)
{
    // The type is an attribute of the start tag, so it is taken before the loop moves the reader
    // on.
    Cell cell{xml.attribute(u"t").toString(), {}, {}};
    bool inValue = false;
    const int depth = xml.depth();
    while (xml.depth() >= depth && xml.next()) {
        if (xml.isStart(u"is"))
            cell.inline_ = richText(xml);
        else if (xml.isStart(u"v"))
            inValue = true;
        else if (xml.isEnd(u"v"))
            inValue = false;
        else if (inValue && xml.isText())
            cell.value += xml.xml().text();
    }
    return cell;
}

// Turns a cell into what the rows show. An index that is no number or lies outside the shared
// texts gives an empty cell, not a fault. Types without a case of their own, plain numbers and
// formula texts among them, show their value as stored.
QString shownText(const Cell& cell, const QStringList& shared)
{
    if (cell.type == QLatin1String("s")) {
        bool number = false;
        const int index = cell.value.trimmed().toInt(&number);
        return number && index >= 0 && index < shared.size() ? shared[index] : QString();
    }
    if (cell.type == QLatin1String("inlineStr"))
        return cell.inline_;
    if (cell.type == QLatin1String("b"))
        return cell.value.trimmed() == QLatin1String("1") ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    // Shared and inline texts went through this in richText(); a value read from <v> has not.
    return unescaped(cell.value);
}

// A row's start: its number checked against the row before it.
bool startRow(SheetXml& xml, SheetTable& table)
{
    // Gets the last line as well as the attribute, so the line is settled against what the table
    // already holds.
    const SheetRowNumber::Named named = SheetRowNumber::after(xml.attribute(u"r").trimmed(), table.lastLine());
    if (!named.fault.isEmpty()) {
        xml.fail(named.fault);
        return false;
    }
    table.startRow(named.line);
    return true;
}

// Feeds the table row by row until the part ends, the table is full or a row's number is at fault.
// The shared texts must be complete by then.
void readSheet(SheetArchive& archive, const QString& part, const QStringList& shared, SheetTable& table,
               SheetMerges& merges)
{
    SheetXml xml(archive, part);
    qint64 column = -1;
    while (!table.full() && xml.next()) {
        if (xml.isStart(u"row")) {
            if (!startRow(xml, table))
                return;
            column = -1;
        } else if (xml.isEnd(u"row")) {
            table.endRow();
        } else if (xml.isStart(u"c")) {
            const qint64 named = columnOf(xml.attribute(u"r"));
            // A cell without a reference follows the one before it: after "C5" (column 2) comes
            // column 3, and the first of a row gets -1 + 1 = 0. The reference is read before
            // readCell(), which moves the reader past the start tag.
            column = named >= 0 ? named : column + 1;
            const Cell cell = readCell(xml);
            const QString shown = shownText(cell, shared);
            table.cell(column, cell.type == QLatin1String("s") ? shown : SheetTable::asCell(shown)); // shared: made so once
        } else if (xml.isStart(u"mergeCell") && !merges.add(xml.attribute(u"ref"))) {
            xml.fail(SheetFaults::tooLarge());
        }
    }
    // A full table stops the loop midway, so the end of the part is checked only when reading was
    // meant to reach it.
    if (!table.full())
        xml.finish();
    if (table.tooLarge())
        archive.fail(SheetFaults::tooLarge());
}

// The part of the workbook's first sheet, by the id the workbook gives it.
QString firstSheet(SheetArchive& archive, const QString& workbook, bool& isWorkbook)
{
    // The root element decides whether this is a workbook at all. A root of another name ends the
    // search at once; a workbook without a sheet returns an empty id with isWorkbook true, which
    // read() tells apart.
    SheetXml xml(archive, workbook);
    isWorkbook = false;
    while (xml.next()) {
        if (xml.isStart() && xml.depth() == 1)
            isWorkbook = xml.xml().name() == u"workbook";
        if (!isWorkbook && xml.isStart())
            return QString();
        if (xml.isStart(u"sheet"))
            return xml.attribute(u"id").toString();
    }
    return QString();
}

} // namespace

namespace XlsxRows {

QList<CsvRow> read(SheetArchive& archive, QList<SheetPicture>* pictures)
{
    // The usual place, kept when the package's relations are absent or name no document.
    QString workbook = QStringLiteral("xl/workbook.xml");
    if (archive.has(QStringLiteral("_rels/.rels"))) {
        const QString named = XlsxRelations::read(archive, QString()).officeDocument;
        workbook = named.isEmpty() ? workbook : named;
    }
    bool isWorkbook = false;
    const QString sheetId = firstSheet(archive, workbook, isWorkbook);
    // Raised only while the archive holds no fault, so an earlier one is not followed by this more
    // general one.
    if (!archive.failed() && !isWorkbook)
        archive.fail(SheetFaults::notATable());
    const XlsxRelations::Relations ofWorkbook = XlsxRelations::read(archive, workbook);
    const QString sheet = ofWorkbook.targets.value(sheetId);
    if (!archive.failed() && sheet.isEmpty())
        archive.fail(SheetFaults::notATable());
    const QStringList shared = sharedTexts(archive, ofWorkbook.sharedStrings);
    SheetTable table;
    SheetMerges merges;
    readSheet(archive, sheet, shared, table, merges);
    // The steps above do not return early: a fault from any of them is caught here, before the
    // rows are used.
    if (archive.failed())
        return {};
    QList<CsvRow> rows = table.rows();
    // Done after the whole sheet is read, as the merged ranges stand behind the cells in the XML.
    merges.clearCovered(rows, SheetTable::MaxColumns);
    if (pictures)
        *pictures = XlsxPictures::read(archive, sheet);
    // Reading the pictures can fail the archive too, and then the rows are dropped with them.
    if (archive.failed())
        return {};
    return rows;
}

} // namespace XlsxRows
