// Hostile spreadsheet files, made while the test runs: each is refused with its one line, and
// nothing of it is read as a set.
#include "printing.h"
#include "questionset.h"
#include "testzip.h"
#include <gtest/gtest.h>

namespace {

const QByteArray OdsType = "application/vnd.oasis.opendocument.spreadsheet";
// Leaves the table open and OdsEnd closes it, so whatever is put between them lies inside the
// first table. A case may close that table itself and open a second one, as the one with the empty
// first sheet does.
const QByteArray OdsStart = "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                            "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                            "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                            "<office:spreadsheet><table:table>";
const QByteArray OdsEnd = "</table:table></office:spreadsheet></office:body></office:document-content>";

QByteArray ods(const QByteArray& content, const QList<ZipPart>& more = {})
{
    return TestZip::of(QList<ZipPart>{{QStringLiteral("mimetype"), OdsType}, {QStringLiteral("content.xml"), content}} + more);
}

// The sheet is empty but well-formed, so that the shared texts are what the file is refused for.
QByteArray xlsx(const QByteArray& sharedStrings)
{
    return TestZip::xlsx("<worksheet><sheetData/></worksheet>", sharedStrings);
}

// Each <a> is closed again, so the XML is well-formed and depth is the one thing wrong with it.
QByteArray nested(int depth) { return OdsStart + QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth) + OdsEnd; }

// The count leaves out mimetype and content.xml: manyParts(1001) makes a zip of 1,003 parts. The
// pictures are empty, so it is their number and not their size that counts.
QByteArray manyParts(int count)
{
    QList<ZipPart> parts;
    for (int i = 0; i < count; ++i)
        parts.append({QStringLiteral("Pictures/%1.png").arg(i), QByteArray()});
    return ods(OdsStart + OdsEnd, parts);
}

// Excel keeps a file saved with a password in a compound file of Office's, with a stream of this name.
QByteArray compoundFile(bool encrypted)
{
    // Of a real compound file there is just the signature, filled up to 512 bytes, and then the
    // stream's name in UTF-16, two bytes a unit: 28 bytes for "EncryptionInfo". The rest is zeros,
    // so the name is all that tells a file with a password from an old Excel file.
    const QString stream = encrypted ? QStringLiteral("EncryptionInfo") : QStringLiteral("Workbook");
    return QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')
        + QByteArray(reinterpret_cast<const char*>(stream.utf16()), stream.size() * 2) + QByteArray(1024, '\0');
}

// Expanded, lol2 would be ten times "lol", just 30 letters. The file is to be refused for
// declaring a document type at all, not for the size the entities reach.
const QByteArray Laughs = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">"
                          "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><sst><si><t>&lol2;</t></si></sst>";

struct HostileCase {
    const char* what;
    QByteArray bytes;
    QString fault;
};

TEST(HostileSpreadsheets, EachGivesItsOneLine)
{
    // 13 MB of blanks pack to very little, so the limit has to apply to what comes out of the zip
    // and not to the file.
    const QByteArray spaces(13 * 1024 * 1024, ' ');
    const QByteArray bomb = ods(OdsStart + spaces + OdsEnd);
    // Some cases fix which fault wins. The bomb that declares 1 kB must get the same line as the
    // honest one, so a declared size cannot be relied on. The .ods with a password has a
    // content.xml that is no XML, yet it must be told as protected, not as damaged, because its
    // manifest lists encryption data for that part.
    const std::vector<HostileCase> cases = {
        {"a zip bomb", bomb, "Die Datei ist entpackt zu groß für ein Fragenset."},
        {"a zip bomb that declares 1 kB", TestZip::declaringSize(bomb, 1024),
         "Die Datei ist entpackt zu groß für ein Fragenset."},
        {"too many parts", manyParts(1001), "Die Datei besteht aus zu vielen Teilen (mehr als 1.000)."},
        {"a needed part missing", TestZip::of({{QStringLiteral("mimetype"), OdsType}}),
         "In der Datei fehlt der Teil „content.xml“."},
        {"broken XML", ods(OdsStart + "<table:table-row></table:table>" + OdsEnd),
         "Die Datei ist beschädigt: „content.xml“ ist kein gültiges XML."},
        {"deep nesting", ods(nested(200)), "Die Datei ist zu tief verschachtelt („content.xml“)."},
        {"entities", xlsx(Laughs),
         "Die Datei enthält eine Dokumenttyp-Angabe („xl/sharedStrings.xml“) und wird darum nicht gelesen."},
        {"a zip of something else", TestZip::of({{QStringLiteral("brief.txt"), "Hallo"}}),
         "Die Datei ist keine Tabelle (CSV, TSV, XLSX oder ODS)."},
        {"a text document", TestZip::of({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                         {QStringLiteral("content.xml"), "<office:document-content/>"}}),
         "Die Datei ist keine Tabelle (CSV, TSV, XLSX oder ODS)."},
        {"an old Excel file", compoundFile(false), "Die Datei ist keine Tabelle (CSV, TSV, XLSX oder ODS)."},
        {"an .xlsx with a password", compoundFile(true), "Die Datei ist mit einem Passwort geschützt."},
        {"an .ods with a password",
         ods("\x8F\x11 encrypted", {{QStringLiteral("META-INF/manifest.xml"),
                                     "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\">"
                                     "<manifest:file-entry manifest:full-path=\"content.xml\"><manifest:encryption-data/>"
                                     "</manifest:file-entry></manifest:manifest>"}}),
         "Die Datei ist mit einem Passwort geschützt."},
        {"a zip with a password", TestZip::of({{QStringLiteral("mimetype"), OdsType},
                                               {QStringLiteral("content.xml"), OdsStart + OdsEnd}}, "geheim"),
         "Die Datei ist mit einem Passwort geschützt."},
        {"an empty first sheet (the questions on the second)",
         ods(OdsStart + "<table:table-row><table:table-cell/></table:table-row></table:table><table:table>"
             "<table:table-row><table:table-cell office:value-type=\"string\"><text:p>Runde</text:p></table:table-cell>"
             "</table:table-row>" + OdsEnd),
         "Das erste Tabellenblatt ist leer: die Fragen gehören auf das erste Blatt."},
        {"a broken zip", QByteArray("PK\x03\x04", 4) + QByteArray(300, 'x'),
         "Die Datei ist beschädigt und lässt sich nicht entpacken."},
    };
    for (const HostileCase& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty file would be refused for another reason, so a builder that gave no bytes shows
        // up here first.
        ASSERT_FALSE(c.bytes.isEmpty());
        const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("Feind"), QString(), c.bytes, {});
        // Compares the whole list: a second fault beside the expected one fails the case too.
        EXPECT_EQ(set.faults, QStringList({c.fault}));
        EXPECT_TRUE(set.questions.isEmpty());
    }
}

} // namespace
