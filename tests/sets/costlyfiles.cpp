/*
 * Builds files that are small as stored but expensive to read or check, and pairs each with the
 * answer expected for it. The builders are layered: helpers for rows and shared texts feed ods()
 * and xlsx(), which wrap them in a document's XML and hand the parts to TestZip. Several shapes
 * start from the same sound header and question, so that the costly addition alone decides the
 * outcome. all() gathers the shapes as functions, and a file's bytes come into being when its
 * function is called.
 */
#include "costlyfiles.h"
#include "testzip.h"
#include <QStringList>

namespace {
const QByteArray CostlyHeader = "Runde;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
const QStringList SoundNames = {QStringLiteral("Runde"), QStringLiteral("Frage"), QStringLiteral("Richtig"),
                           QStringLiteral("Falsch 1"), QStringLiteral("Falsch 2"), QStringLiteral("Falsch 3")};
// odsRow() turns "#1" into a number cell, while soundSharedTexts() skips it with mid(1), because
// soundXlsxRows() writes that 1 straight into its cell.
const QStringList SoundQuestion = {QStringLiteral("#1"), QStringLiteral("Was ist die Hauptstadt von Frankreich?"),
                              QStringLiteral("Paris"), QStringLiteral("Lyon"), QStringLiteral("Nizza"),
                              QStringLiteral("Lille")};
// Fits files whose one question directly follows the header, which makes it row 2.
const QString TooLongAnswer = QStringLiteral("Zeile 2: „Richtig“ ist zu lang für das Antwortfeld");
const QString PlayableAnswer = QStringLiteral("spielbar");
const QString UnpackedTooLarge = QStringLiteral("Die Datei ist entpackt zu groß für ein Fragenset.");

// The text goes in unescaped, so it must hold no XML markup. Without xml:space="preserve" a reader
// could drop a text made of blanks alone.
QByteArray sharedText(const QByteArray& text) { return "<si><t xml:space=\"preserve\">" + text + "</t></si>"; }

// A row of cells that all show shared text 11, the one after the sound set's.
QByteArray rowOfShared(int line, int cells)
{
    QByteArray row = "<row r=\"" + QByteArray::number(line) + "\">";
    for (int c = 0; c < cells; ++c)
        row += "<c t=\"s\"><v>11</v></c>";
    return row + "</row>";
}

// 5 MB of CSV: the header and one question whose answer is made of combining marks.
QByteArray markedAnswer(qsizetype marks)
{
    // U+0301 takes two bytes in UTF-8, so 2,400,000 marks make 4.8 million bytes, still within 5
    // MB, and 32,000 make 64,000.
    return CostlyHeader + "1;Was?;a" + QString(marks, QChar(0x0301)).toUtf8() + ";b;c;d\n";
}
}

namespace CostlyFiles {

QByteArray ods(const QByteArray& rows, const QByteArray& beforeBody)
{
    // What comes before the body lies inside the root element, where a comment or a processing
    // instruction leaves the XML well-formed.
    return odsOfContent(
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\">"
        + beforeBody + "<office:body><office:spreadsheet><table:table>" + rows
        + "</table:table></office:spreadsheet></office:body></office:document-content>");
}

QByteArray odsOfContent(const QByteArray& content)
{
    return TestZip::of({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                        {QStringLiteral("content.xml"), content}});
}

QByteArray odsRow(const QStringList& cells)
{
    QByteArray row = "<table:table-row>";
    for (const QString& cell : cells) {
        // "#1" becomes a cell with office:value="1" and no text. Other cells go in unescaped,
        // which lets cdataAnswerOds() pass its CDATA section through as markup.
        if (cell.startsWith(u'#'))
            row += "<table:table-cell office:value-type=\"float\" office:value=\"" + cell.mid(1).toUtf8() + "\"/>";
        else
            row += "<table:table-cell office:value-type=\"string\"><text:p>" + cell.toUtf8() + "</text:p></table:table-cell>";
    }
    return row + "</table:table-row>";
}

QByteArray xlsx(const QByteArray& shared, const QByteArray& rows, const QByteArray& padding)
{
    return TestZip::xlsx("<worksheet>" + padding + "<sheetData>" + rows + "</sheetData></worksheet>",
                         "<sst>" + padding + shared + "</sst>", padding);
}

QByteArray soundOdsRows() { return odsRow(SoundNames) + odsRow(SoundQuestion); }

// Shared texts 0 to 5 are the header's names, 6 to 10 the question's texts.
QByteArray soundSharedTexts()
{
    QByteArray shared;
    for (const QString& text : SoundNames + SoundQuestion.mid(1))
        shared += sharedText(text.toUtf8());
    return shared;
}

QByteArray soundXlsxRows()
{
    QByteArray rows = "<row r=\"1\">";
    for (int i = 0; i < 6; ++i)
        rows += "<c t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
    // The round's cell has no t="s", so its 1 is the value itself and not the number of a shared
    // text.
    rows += "</row><row r=\"2\"><c><v>1</v></c>";
    for (int i = 6; i < 11; ++i)
        rows += "<c t=\"s\"><v>" + QByteArray::number(i) + "</v></c>";
    return rows + "</row>";
}

// The 100,000 cells that all show the one text of blanks, after the sound set's rows.
QByteArray blankXlsx()
{
    QByteArray blankRows;
    for (int line = 3; line < 2003; ++line)
        blankRows += rowOfShared(line, 50);
    return xlsx(soundSharedTexts() + sharedText(QByteArray(11'900'000, ' ')), soundXlsxRows() + blankRows);
}

// 480 million blanks in 12 MB of marks, a cell of 400,000 in each row.
QByteArray spaceMarksOds()
{
    const QByteArray thousand = QByteArray("<text:s text:c=\"1000\"/>").repeated(400);
    QByteArray rows;
    for (int line = 0; line < 1200; ++line)
        rows += "<table:table-row><table:table-cell><text:p>" + thousand + "</text:p></table:table-cell></table:table-row>";
    return ods(soundOdsRows() + rows);
}

QByteArray cdataAnswerOds()
{
    return ods(odsRow(SoundNames) + odsRow({QStringLiteral("#1"), QStringLiteral("Was?"),
                                            QStringLiteral("<![CDATA[") + QString(8 * 1024 * 1024, u'x') + "]]>",
                                            QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}));
}

std::vector<CostlyFile> all()
{
    // The functions outlive this call, so they capture it by value. Copies of a QByteArray share
    // one buffer, so two captures do not cost 8 MB each.
    const QByteArray eightMB(8 * 1024 * 1024, 'x');
    // In the CSV of empty rows each row takes two bytes: (5,242,880 - 100) / 2 = 2,621,390 rows
    // make 5,242,780 bytes, and with the 47 of the header the file stays under 5 MB.
    return {
        {"an .xlsx whose 100,000 cells show one shared text of 11.9 million blanks", blankXlsx, PlayableAnswer},
        {"an .ods of cells made of 480 million blanks marked by <text:s text:c=\"1000\"/>", spaceMarksOds, PlayableAnswer},
        {"an answer of 32,000 combining marks", [] { return markedAnswer(32'000); }, TooLongAnswer},
        {"an answer of 2.4 million combining marks", [] { return markedAnswer(2'400'000); }, TooLongAnswer},
        {"an .ods with an XML comment of 8 MB", [eightMB] { return ods(soundOdsRows(), "<!--" + eightMB + "-->"); }, PlayableAnswer},
        {"an .ods with a processing instruction of 8 MB", [eightMB] { return ods(soundOdsRows(), "<?kolibrix " + eightMB + "?>"); },
         PlayableAnswer},
        {"an .ods whose answer is a CDATA section of 8 MB", cdataAnswerOds, TooLongAnswer},
        {"an .xlsx of three parts with comments of 11 MB",
         [] { return xlsx(soundSharedTexts(), soundXlsxRows(), "<!--" + QByteArray(11 * 1024 * 1024, 'y') + "-->"); },
         UnpackedTooLarge},
        {"a CSV of 5 MB of empty rows", [] { return CostlyHeader + QByteArray(";\n").repeated((5 * 1024 * 1024 - 100) / 2); },
         QStringLiteral("Die Datei enthält keine Fragen.")},
    };
}

} // namespace CostlyFiles
