#include "odsrows.h"
#include "setchecker.h"
#include "settext.h"
#include "sheetarchive.h"
#include "sheetfaults.h"
#include "sheettable.h"
#include "sheetxml.h"
#include <QHash>

namespace {

const QString TableNamespace = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr qint64 MaxSpaces = 1000;

qint64 repeated(const SheetXml& xml, QStringView attribute, qint64 most)
{
    bool number = false;
    const qint64 times = xml.attribute(attribute).toLongLong(&number);
    return number ? std::clamp<qint64>(times, 1, most) : 1;
}

// A paragraph's text as it is built, with the run of spaces at its end counted. A run longer than
// any field holds is too long wherever it stands, and trimmed away at the text's ends, so no run
// needs to grow beyond that, however many spaces its marks repeat.
class ParagraphText {
public:
    explicit ParagraphText(QString& text) : text_(text) {}

    void append(QStringView more)
    {
        text_ += more;
        qsizetype trailing = 0;
        while (trailing < more.size() && more[more.size() - 1 - trailing] == u' ')
            ++trailing;
        spacesAtEnd_ = trailing == more.size() ? spacesAtEnd_ + trailing : trailing;
    }
    void appendSpaces(qint64 spaces)
    {
        constexpr qsizetype LongestRun = SetChecker::MaxTextLength + 2;
        const qsizetype added = std::clamp<qsizetype>(LongestRun - spacesAtEnd_, 0, qsizetype(spaces));
        text_ += QString(added, u' ');
        spacesAtEnd_ += added;
    }

private:
    QString& text_;
    qsizetype spacesAtEnd_ = 0;
};

// A paragraph's text: its runs of spaces, tabs and line breaks as the spreadsheet shows them.
void paragraph(SheetXml& xml, QString& text)
{
    ParagraphText built(text);
    const int depth = xml.depth();
    while (xml.next() && xml.depth() >= depth) {
        if (xml.isText()) {
            built.append(xml.xml().text());
        } else if (xml.isStart(u"s")) {
            // Blanks cost as much as any character, though a single mark stands for them.
            const qint64 spaces = std::clamp<qint64>(xml.attribute(u"c").toLongLong(), 1, MaxSpaces);
            if (!xml.budget().spend(spaces))
                xml.fail(SetBudget::fault());
            built.appendSpaces(spaces);
        } else if (xml.isStart(u"tab")) {
            built.append(u"\t");
        } else if (xml.isStart(u"line-break")) {
            built.append(u"\n");
        } else if (xml.isStart(u"annotation") || xml.isStart(u"note")) {
            xml.skipElement();
        }
        // Texts on end grow a cell far beyond its part's bytes.
        if (text.size() > SheetTable::MaxCharacters)
            xml.fail(SheetFaults::tooLarge());
    }
}

QString skipped(SheetXml& xml)
{
    xml.skipElement();
    return QString();
}

// What a cell's stored value shows, where the game shows it in its own words: a number as
// stored, a truth value as "WAHR" or "FALSCH" whatever language the file was saved in.
QString storedValue(const SheetXml& xml)
{
    const QStringView type = xml.attribute(u"value-type");
    if (type == u"float")
        return xml.attribute(u"value").toString();
    if (type == u"boolean")
        return xml.attribute(u"boolean-value") == u"true" ? QStringLiteral("WAHR") : QStringLiteral("FALSCH");
    return QString();
}

// The picture of a frame anchored to the cell: its part in the zip ("Pictures/1000.png") and the
// name the spreadsheet shows for it ("Bild 1"), after a line break.
void framePicture(SheetXml& xml, QString& picture)
{
    const QString shownName = xml.attribute(u"name").toString();
    const int depth = xml.depth();
    while (xml.next() && xml.depth() >= depth)
        if (xml.isStart(u"image") && picture.isEmpty())
            picture = xml.attribute(u"href").toString() + u'\n' + shownName;
}

// The cell's shown text; only its paragraphs count, a comment on it does not. A picture anchored
// to the cell is kept in picture.
QString cellText(SheetXml& xml, QString& picture)
{
    const QString value = storedValue(xml);
    QString text;
    bool first = true;
    const int depth = xml.depth();
    while (xml.next() && xml.depth() >= depth) {
        if (xml.isStart(u"p") && xml.depth() == depth + 1) {
            if (!first)
                text += u'\n';
            first = false;
            paragraph(xml, text);
        } else if (xml.isStart(u"frame") && xml.depth() == depth + 1) {
            framePicture(xml, picture);
        } else if (xml.isStart()) {
            xml.skipElement();
        }
    }
    // Bounded once: a cell repeated across the row hands on the same text.
    return SheetTable::asCell(!value.isEmpty() ? value : text);
}

// A picture anchored in a row, by its part's name.
struct PlacedPart {
    int line;
    QString part;
    QString name; // as the spreadsheet shows it; empty when it has none
};

void row(SheetXml& xml, SheetTable& table, QList<PlacedPart>& placed)
{
    const qint64 times = repeated(xml, u"number-rows-repeated", SheetTable::MaxLine);
    table.startRow(table.lastLine() + 1);
    qint64 column = 0;
    const int depth = xml.depth();
    while (xml.next() && xml.depth() >= depth) {
        if (!xml.isStart())
            continue;
        if (xml.xml().name() != u"table-cell" && xml.xml().name() != u"covered-table-cell") {
            xml.skipElement();
            continue;
        }
        const qint64 columns = repeated(xml, u"number-columns-repeated", SheetTable::MaxLine);
        // A cell covered by a merged one keeps its place and shows nothing of what it may hold.
        QString picture;
        const QString text = xml.xml().name() == u"covered-table-cell" ? skipped(xml) : cellText(xml, picture);
        if (!picture.isEmpty() && placed.size() < SetChecker::MaxQuestions + 2)
            placed.append({int(table.lastLine()), picture.section(u'\n', 0, 0), picture.section(u'\n', 1)});
        // An empty cell repeated to the sheet's edge costs nothing; a full one is read up to the last column read.
        for (qint64 i = 0; !text.isEmpty() && i < columns && (i == 0 || column + i <= SheetTable::MaxColumns); ++i)
            table.cell(column + i, text);
        column += columns;
        if (table.tooLarge())
            xml.fail(SheetFaults::tooLarge());
    }
    table.endRow(times);
}

bool isTable(const SheetXml& xml)
{
    return xml.isStart(u"table") && xml.xml().namespaceUri() == TableNamespace;
}

// The first table's rows, wherever they stand in it (header rows, groups); nothing else is read.
void readContent(SheetArchive& archive, SheetTable& table, QList<PlacedPart>& placed)
{
    SheetXml xml(archive, QStringLiteral("content.xml"));
    bool spreadsheet = false;
    while (xml.next() && !isTable(xml))
        spreadsheet = spreadsheet || xml.isStart(u"spreadsheet");
    if (archive.failed())
        return;
    if (!spreadsheet) {
        archive.fail(SheetFaults::notATable());
        return;
    }
    const int depth = xml.depth();
    while (!table.full() && xml.next() && xml.depth() >= depth) {
        if (xml.isStart(u"table-row"))
            row(xml, table, placed);
        else if (xml.isStart(u"table") || xml.isStart(u"shapes") || xml.isStart(u"table-column"))
            xml.skipElement();
    }
    if (!table.full())
        xml.finish();
    if (table.tooLarge())
        archive.fail(SheetFaults::tooLarge());
}

// An .ods saved with a password keeps its parts encrypted and says so in its manifest.
bool encrypted(SheetArchive& archive)
{
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (!archive.has(manifest))
        return false;
    SheetXml xml(archive, manifest);
    while (xml.next())
        if (xml.isStart(u"encryption-data"))
            return true;
    return false;
}

} // namespace

namespace OdsRows {

namespace {

// The pictures' parts unpacked, each once however many cells show it; a name outside the zip
// (a link to a file) is a picture of no bytes.
QList<SheetPicture> unpacked(SheetArchive& archive, const QList<PlacedPart>& placed)
{
    QHash<QString, QByteArray> parts;
    QList<SheetPicture> pictures;
    for (const PlacedPart& p : placed) {
        if (!parts.contains(p.part))
            parts.insert(p.part, archive.has(p.part) && !archive.failed() ? archive.wholePart(p.part) : QByteArray());
        pictures.append({p.line, p.name.isEmpty() ? p.part.mid(p.part.lastIndexOf(u'/') + 1) : p.name, parts.value(p.part)});
    }
    return pictures;
}

} // namespace

QList<CsvRow> read(SheetArchive& archive, QList<SheetPicture>* pictures)
{
    if (archive.has(QStringLiteral("mimetype"))) {
        const QByteArray type = archive.wholePart(QStringLiteral("mimetype")).trimmed();
        if (!archive.failed() && !type.startsWith("application/vnd.oasis.opendocument.spreadsheet"))
            archive.fail(SheetFaults::notATable());
    }
    if (encrypted(archive))
        archive.fail(SheetFaults::password());
    SheetTable table;
    QList<PlacedPart> placed;
    readContent(archive, table, placed);
    if (pictures && !archive.failed())
        *pictures = unpacked(archive, placed);
    return archive.failed() ? QList<CsvRow>() : table.rows();
}

} // namespace OdsRows
