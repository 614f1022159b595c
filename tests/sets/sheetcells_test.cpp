// The cells of an .xlsx or .ods as the spreadsheet shows them: escapes that decode to characters
// the board cannot show, truth values, merged cells, rows numbered out of order or beyond the
// sheet's end, and files that are empty. Each row is a file made while the test runs and what
// the player is told, or the question the set then holds.
#include "printing.h"
#include "questionset.h"
#include "testzip.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// An inline text cell; the row's cells are named A, B, C … from the first.
QByteArray textCell(char column, qint64 line, const QByteArray& text)
{
    // An inline string keeps the text in the cell itself, so no table of shared strings is needed.
    // The text goes into the XML as it is: an escape such as _x0007_ reaches the reader untouched,
    // but a bare "<" or "&" would break the file.
    return "<c r=\"" + QByteArray(1, column) + QByteArray::number(line) + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

// A row of the sheet; its number as written in r, none when r is empty.
QByteArray sheetRow(const QByteArray& r, qint64 line, const QList<QByteArray>& cells)
{
    QByteArray row = r.isEmpty() ? QByteArray("<row>") : "<row r=\"" + r + "\">";
    char column = 'A';
    for (const QByteArray& cell : cells) {
        // A cell written whole, such as one from xlsxTruth, goes in unchanged and has to name its
        // own place.
        if (cell.startsWith("<c"))
            row += cell;
        else if (!cell.isEmpty())
            row += textCell(column, line, cell);
        // The column moves on for an empty entry too, which writes no cell but leaves a gap: {"",
        // "versteckt", "auch"} becomes B2 and C2. Names have one letter, so a row can hold 26
        // cells at most.
        ++column;
    }
    return row + "</row>";
}

QByteArray headerRow() { return sheetRow("1", 1, {"Runde", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"}); }

// Each question is in round 1, so cases with several rows give each a different text; the same
// question twice in a round would be a fault of its own.
QByteArray question(qint64 line, const QByteArray& text, const QByteArray& r = {})
{
    return sheetRow(r.isEmpty() ? QByteArray::number(line) : r, line, {"1", text, "Paris", "Lyon", "Rom", "Nizza"});
}

// What comes after the rows stands outside sheetData, where an .xlsx keeps its merged cells.
QByteArray xlsxOf(const QByteArray& rows, const QByteArray& afterRows = {})
{
    return TestZip::xlsx("<worksheet><sheetData>" + rows + "</sheetData>" + afterRows + "</worksheet>");
}

// The .ods's cells: a text, or a cell written whole.
QByteArray odsCell(const QByteArray& cell)
{
    // Only a cell that starts with the table prefix is taken whole; other texts, digits included,
    // become string cells, so the round "1" is text here.
    if (cell.startsWith("<table:"))
        return cell;
    return "<table:table-cell office:value-type=\"string\"><text:p>" + cell + "</text:p></table:table-cell>";
}

QByteArray odsOf(const QList<QList<QByteArray>>& rows)
{
    // The rows carry no numbers in an .ods: a row's place is its position, so the first question
    // after the header is in row 2.
    QByteArray table;
    for (const QList<QByteArray>& row : rows) {
        table += "<table:table-row>";
        for (const QByteArray& cell : row)
            table += odsCell(cell);
        table += "</table:table-row>";
    }
    // The three prefixes have to be bound to their namespaces, or an XML reader that knows
    // namespaces rejects the content.
    const QByteArray content =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet><table:table>"
        + table + "</table:table></office:spreadsheet></office:body></office:document-content>";
    // The mimetype comes first, as the OpenDocument format asks of its packages.
    return TestZip::of({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                        {QStringLiteral("content.xml"), content}});
}

const QList<QByteArray> OdsHeader = {"Runde", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"};

// A spanned cell is one entry for several columns, so covered cells must follow for the rest:
// spanned(2, …) takes one covered(…) after it, or the later cells move to the left.
QByteArray spanned(int columns, const QByteArray& text)
{
    return "<table:table-cell table:number-columns-spanned=\"" + QByteArray::number(columns)
        + "\" office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
}

// A covered cell may still hold a text that the spreadsheet does not show; that text is what a
// case hides here to see that it stays out of the set.
QByteArray covered(const QByteArray& hidden)
{
    return hidden.isEmpty() ? QByteArray("<table:covered-table-cell/>")
                            : "<table:covered-table-cell office:value-type=\"string\"><text:p>" + hidden
            + "</text:p></table:covered-table-cell>";
}

// The value and the shown text are given apart, since the value alone decides: TRUE in the text is
// still read as "WAHR".
QByteArray odsTruth(bool value, const char* shown)
{
    return QByteArray("<table:table-cell office:value-type=\"boolean\" office:boolean-value=\"") + (value ? "true" : "false")
        + "\"><text:p>" + shown + "</text:p></table:table-cell>";
}

// The column and the line have to match the cell's place in its row, as sheetRow does not name it
// again: the third entry of row 2 is 'C', 2.
QByteArray xlsxTruth(char column, qint64 line, const char* value)
{
    return "<c r=\"" + QByteArray(1, column) + QByteArray::number(line) + "\" t=\"b\"><v>" + value + "</v></c>";
}

struct CellCase {
    const char* what;
    QByteArray file;
    QStringList faults;    // none: the set is sound and its first question is as below
    QString text;          // of the first question
    QStringList answers;
    int line = 0;
};

// An escape counts as one character, so in "Wer_x0000_?" the NUL is character 4. Two escapes side
// by side, D83D and DE00, join to the one emoji U+1F600, while D800 alone is a fault.
const std::vector<CellCase>& cellCases()
{
    // Of the rows 5, 3 and 6 only 3 is told, as 6 still comes after 5; a number equal to the one
    // above is a fault too. Row 1048576 is the last allowed and 1048577 the first refused. Merging
    // C2:D2 empties D2, "Falsch 1", without moving "Rom" to the left. With A2:C2 merged, the empty
    // A2 hides the two texts beside it, so row 2 counts as empty and the first question is in row
    // 3.
    static const std::vector<CellCase> cases = {
        {"an escaped NUL", xlsxOf(headerRow() + question(2, "Wer_x0000_?")),
         {"Zeile 2, Spalte Frage: Zeichen 4 ist ein Steuerzeichen (U+0000)."}, {}, {}},
        {"an escaped bell", xlsxOf(headerRow() + question(2, "Wer?_x0007_")),
         {"Zeile 2, Spalte Frage: Zeichen 5 ist ein Steuerzeichen (U+0007)."}, {}, {}},
        {"an escaped lone surrogate", xlsxOf(headerRow() + question(2, "W_xD800_er?")),
         {"Zeile 2, Spalte Frage: Zeichen 2 ist ein unvollständiges Zeichen (U+D800)."}, {}, {}},
        {"an escaped pair of surrogates is one emoji", xlsxOf(headerRow() + question(2, "Wer lacht _xD83D__xDE00_?")), {},
         QStringLiteral("Wer lacht \U0001F600?"), {"Paris", "Lyon", "Rom", "Nizza"}, 2},
        {"an escaped direction override", xlsxOf(headerRow() + question(2, "Wo_x202E_?")),
         {"Zeile 2, Spalte Frage: Zeichen 3 ist eine Umschaltung der Schreibrichtung (U+202E)."}, {}, {}},
        {"truth values of an .xlsx",
         xlsxOf(headerRow() + sheetRow("2", 2, {"1", "Ist die Erde rund?", xlsxTruth('C', 2, "1"), xlsxTruth('D', 2, "0"), "Ja", "Nein"})),
         {}, QStringLiteral("Ist die Erde rund?"), {"WAHR", "FALSCH", "Ja", "Nein"}, 2},
        {"truth values of an .ods, whatever language wrote their text",
         odsOf({OdsHeader, {"1", "Ist die Erde rund?", odsTruth(true, "TRUE"), odsTruth(false, "FALSE"), "Ja", "Nein"}}), {},
         QStringLiteral("Ist die Erde rund?"), {"WAHR", "FALSCH", "Ja", "Nein"}, 2},
        {"a row numbered before the row above it",
         xlsxOf(headerRow() + question(5, "Wer?") + question(3, "Was?") + question(6, "Wo?")),
         {"Zeile 3: Die Zeile steht in der Datei nach Zeile 5."}, {}, {}},
        {"a row numbered as the row above it", xlsxOf(headerRow() + question(2, "Wer?") + question(2, "Was?")),
         {"Zeile 2: Die Zeile steht in der Datei nach Zeile 2."}, {}, {}},
        {"a row beyond the sheet's last", xlsxOf(headerRow() + question(2, "Wer?", "99999999999") + question(3, "Was?")),
         {"Zeile 99999999999 gibt es nicht (1 bis 1.048.576)."}, {}, {}},
        {"the row after the sheet's last", xlsxOf(headerRow() + question(1048577, "Wer?")),
         {"Zeile 1048577 gibt es nicht (1 bis 1.048.576)."}, {}, {}},
        {"a row number that is no number", xlsxOf(headerRow() + question(2, "Wer?", "zwei")),
         {"Zeile „zwei“ gibt es nicht (1 bis 1.048.576)."}, {}, {}},
        {"the sheet's last row", xlsxOf(headerRow() + question(1048576, "Wer?")), {},
         QStringLiteral("Wer?"), {"Paris", "Lyon", "Rom", "Nizza"}, 1048576},
        {"a merged .xlsx cell shows its first cell's text and nothing of the covered ones",
         xlsxOf(headerRow() + sheetRow("2", 2, {"1", "Wer?", "Paris", "versteckt", "Rom", "Nizza"}),
                "<mergeCells count=\"1\"><mergeCell ref=\"C2:D2\"/></mergeCells>"),
         {"Zeile 2: „Falsch 1“ ist leer."}, {}, {}},
        {"a row whose only texts are covered is empty; merges of empty cells change nothing",
         xlsxOf(headerRow() + sheetRow("2", 2, {"", "versteckt", "auch"}) + question(3, "Wer?")
                    + sheetRow("4", 4, {"", "", "", "", "", "", "Notiz"}),
                "<mergeCells count=\"3\"><mergeCell ref=\"A2:C2\"/><mergeCell ref=\"G4:H5\"/><mergeCell ref=\"F3\"/></mergeCells>"),
         {}, QStringLiteral("Wer?"), {"Paris", "Lyon", "Rom", "Nizza"}, 3},
        {"a cell merged over two rows covers the one below",
         xlsxOf(headerRow() + question(2, "Wer?") + question(3, "Was?"), "<mergeCells><mergeCell ref=\"B2:B3\"/></mergeCells>"),
         {"Zeile 3: „Frage“ ist leer."}, {}, {}},
        {"a merged .ods cell keeps the columns after it in their place",
         odsOf({{"Runde", "Frage", "Notiz", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"},
                {"1", spanned(2, "Wer?"), covered({}), "Paris", "Lyon", "Rom", "Nizza"}}),
         {}, QStringLiteral("Wer?"), {"Paris", "Lyon", "Rom", "Nizza"}, 2},
        {"a merged .ods cell shows nothing of the covered ones",
         odsOf({OdsHeader, {"1", "Wer?", spanned(2, "Paris"), covered("versteckt"), "Rom", "Nizza"}}),
         {"Zeile 2: „Falsch 1“ ist leer."}, {}, {}},
    };
    return cases;
}

TEST(SheetCells, EachCellAsTheSpreadsheetShowsIt)
{
    for (const CellCase& c : cellCases()) {
        SCOPED_TRACE(c.what);
        const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("Zellen"), QString(), c.file, {});
        EXPECT_EQ(set.faults, c.faults);
        // A case with faults gives no question to compare, so it ends here.
        if (!c.faults.isEmpty())
            continue;
        // The check has to stop the test, because first() must not be called on an empty list.
        ASSERT_FALSE(set.questions.isEmpty());
        const SetQuestion& first = set.questions.first();
        EXPECT_EQ(first.text, c.text);
        EXPECT_EQ(QStringList(first.answers.begin(), first.answers.end()), c.answers);
        // This is the sheet's own row number, not a count of the rows read: the question in the
        // last row is the second row of its file, yet its line is 1048576.
        EXPECT_EQ(first.line, c.line);
    }
}

// A file of no bytes says so, whatever its name; a file named as a spreadsheet that is none names
// every kind a set may be.
TEST(SheetCells, AnEmptyFileSaysWhatItIs)
{
    QTemporaryDir dir;
    // The letter to Paul comes twice with the same bytes: the name alone decides whether the fault
    // lists the spreadsheet kinds or just CSV and TSV.
    const struct {
        const char* name;
        QByteArray bytes;
        QString fault;
    } files[] = {{"leer.xlsx", {}, QStringLiteral("Die Datei ist leer.")},
                 {"leer.ods", {}, QStringLiteral("Die Datei ist leer.")},
                 {"leer.csv", {}, QStringLiteral("Die Datei ist leer.")},
                 {"brief.xlsx", "Lieber Paul,\nwie geht es dir?\n", QStringLiteral("Die Datei ist keine Tabelle (CSV, TSV, XLSX oder ODS).")},
                 {"brief.csv", "Lieber Paul,\nwie geht es dir?\n", QStringLiteral("Die Datei ist keine Tabelle (CSV oder TSV).")}};
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QFile file(dir.filePath(QString::fromUtf8(f.name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(f.bytes);
        // Closing writes out what QFile still buffers; otherwise the reader could find the
        // letter's file empty and tell the wrong fault.
        file.close();
        EXPECT_EQ(QuestionSet::read(file.fileName(), {}).faults, QStringList{f.fault});
    }
}

} // namespace
