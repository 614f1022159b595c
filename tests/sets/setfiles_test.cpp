// Files as spreadsheets, editors and careless hands write them: quotes, encodings, empty rows,
// invisible characters, numbers out of range and very faulty files. Each row is a file's bytes
// and what the player is told, or the questions the set then holds.
#include "printing.h"
#include "setchecker.h"
#include <gtest/gtest.h>

namespace {

// Seven columns, so a row needs six separators outside quotes; with another number it is told for
// its column count.
const QByteArray Header = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";

// What is compared of a question. The answers stand with the right one first, then Falsch 1 to 3,
// as the checked set holds them.
struct Asked {
    int round;
    QString text;
    QStringList answers;
};

// A case fills either faults or asked: a set with a fault has no questions, so asked stays empty
// there.
struct SpreadsheetFile {
    const char* what;
    QByteArray bytes;
    QStringList faults;        // none: the set is sound and holds the questions below
    std::vector<Asked> asked;  // in the file's order
};

// A call, not the language's u8 prefix: the literal becomes a QString and then UTF-8 bytes, which
// can be joined with raw bytes such as \xF6 that are not UTF-8.
QByteArray u8(const QString& text) { return text.toUtf8(); }

// The text in UTF-16 after its byte-order mark, little or big end first.
QByteArray utf16(const QString& text, bool bigEndian)
{
    // The mark is U+FEFF in the chosen byte order, which is how a reader can tell the two orders
    // apart.
    QByteArray bytes = bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    // Goes unit by unit without joining surrogates, so a lone one such as 0xD800 reaches the file
    // as it is; a converter might replace it.
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8), low = char(c.unicode() & 0xFF);
        // The length 1 is needed: the high byte of most letters here is zero, and without a length
        // it would be read as the end of an empty string. For ö (0x00F6) low byte first gives F6
        // 00, high byte first 00 F6.
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// Each row has one fault, its round, so the number of faults equals count; row i stands in line i
// + 1, below the header.
QByteArray rowsOfRoundZero(int count)
{
    QByteArray bytes = Header;
    for (int i = 1; i <= count; ++i)
        bytes += "0;;Frage " + QByteArray::number(i) + "?;a;b;c;d\n";
    return bytes;
}

// The list expected once faults are cut short: the first hundred in full, then one closing line
// with the number of the rest. For 4311 faulty rows that rest is 4211, for 101 it is 1.
QStringList hundredRoundZeroFaultsAnd(const QString& last)
{
    QStringList faults;
    for (int line = 2; line <= 101; ++line)
        faults << QStringLiteral("Zeile %1: Runde 0 gibt es nicht (1 bis 20).").arg(line);
    return faults << last;
}

const QString Excel = QStringLiteral("Runde\tKategorie\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\r\n"
                                     "3\t\tWie viel ist zwölf mal zwölf?\t144\t124\t142\t154\r\n");

// On encodings, the cases pin this down: a bad byte is told by line when the file has a byte-order
// mark or proper UTF-8 sequences elsewhere. Without either, the file is read as Windows-1252,
// where \xF6 is ö and \x80 is €. The literals are split after \xDF because the e that follows is a
// hex digit and would become part of the escape.
const std::vector<SpreadsheetFile>& spreadsheetFiles()
{
    static const std::vector<SpreadsheetFile> cases = {
        {"quotes inside a text are read as typed, rows never merge",
         Header + "1;;\"Faust\" ist von wem?;Goethe;Schiller;Lessing;Kleist\n"
                  "2;;Wer malte die \"Mona Lisa\";Leonardo;Raffael;Tizian;Dürer\n",
         {},
         {{1, "\"Faust\" ist von wem?", {"Goethe", "Schiller", "Lessing", "Kleist"}},
          {2, "Wer malte die \"Mona Lisa\"", {"Leonardo", "Raffael", "Tizian", "Dürer"}}}},
        {"a quoted field with separators, doubled quotes and a line break",
         Header + "1;;\"Wer sagt \"\"Ja; nein\"\"\nam Ende?\";A;B;C;D\n", {},
         {{1, "Wer sagt \"Ja; nein\"\nam Ende?", {"A", "B", "C", "D"}}}},
        {"a quote never closed is told at the line where it opens",
         Header + "1;;\"Was ist das?;a;b;c;d\n2;;Wer?;a;b;c;d\n",
         {"Zeile 2: Ein Anführungszeichen wird nicht geschlossen."}, {}},
        {"the rows before a quote never closed are still checked",
         Header + "1;;\"Was\nist das?\";a;a;c;d\n\n3;;Wer?;a;b;c;\"d\n",
         {"Zeile 2: Zwei Antworten sind gleich: „a“.", "Zeile 4: Ein Anführungszeichen wird nicht geschlossen."}, {}},
        {"UTF-8 with a byte that is not UTF-8",
         Header + u8("1;;Wie viel ist zwölf mal zwölf?;144;124;142;154\n") + "2;;Gr\xF6\xDF" "e?;a;b;c;d\n",
         {"Zeile 3: Zeichen, die nicht UTF-8 sind. Bitte die Datei als UTF-8 speichern."}, {}},
        {"a byte-order mark and a byte that is not UTF-8",
         "\xEF\xBB\xBF" + Header + "1;;Was?;a;b;c;d\n2;;Gr\xF6\xDF" "e?;a;b;c;d\n3;;Wer?;\x80;b;c;d\n",
         {"Zeile 3: Zeichen, die nicht UTF-8 sind. Bitte die Datei als UTF-8 speichern.",
          "Zeile 4: Zeichen, die nicht UTF-8 sind. Bitte die Datei als UTF-8 speichern."}, {}},
        {"UTF-8 with its byte-order mark", "\xEF\xBB\xBF" + Header + u8("1;;Wie viel ist zwölf mal zwölf?;144;124;142;154\n"), {},
         {{1, "Wie viel ist zwölf mal zwölf?", {"144", "124", "142", "154"}}}},
        {"Windows-1252 without a single UTF-8 sequence", Header + "1;;Wie viel ist zw\xF6lf mal zw\xF6lf?;144;124;142;\x80 5\n", {},
         {{1, "Wie viel ist zwölf mal zwölf?", {"144", "124", "142", "€ 5"}}}},
        {"Excel's Unicode-Text: UTF-16, low byte first, tabs", utf16(Excel, false), {},
         {{3, "Wie viel ist zwölf mal zwölf?", {"144", "124", "142", "154"}}}},
        {"UTF-16, high byte first", utf16(Excel, true), {}, {{3, "Wie viel ist zwölf mal zwölf?", {"144", "124", "142", "154"}}}},
        {"UTF-16 with a lone surrogate", utf16(Excel + QChar(0xD800) + QStringLiteral("\t\t\t\t\t\t\r\n"), false),
         {"Zeile 3: Zeichen, die nicht UTF-16 sind. Bitte die Datei als UTF-8 speichern."}, {}},
        {"rows of empty cells above the header and between rows keep the lines",
         ";;;;;;\n\n" + Header + ";;;;;;\n1;;Was?;a;b;c;\n", {"Zeile 5: „Falsch 3“ ist leer."}, {}},
        {"a row of empty cells above the header", ";;;;;;\n" + Header + "1;;Was?;a;b;c;d\n", {}, {{1, "Was?", {"a", "b", "c", "d"}}}},
        {"a question of invisible characters is empty",
         Header + u8("1;;\u200E\u200B \u2060;a;b;c;d\n2;\uFEFF;Was?;a;b;c;\u200B\n"),
         {"Zeile 2: „Frage“ ist leer.", "Zeile 3: „Falsch 3“ ist leer."}, {}},
        {"answers that differ only in invisible characters, case or blanks are the same",
         Header + u8("1;;Was?;A;\u200BA;c;d\n2;;Wer?;Rio de Janeiro;rio  de\u00A0janeiro;c;d\n"),
         {"Zeile 2: Zwei Antworten sind gleich: „A“.", "Zeile 3: Zwei Antworten sind gleich: „Rio de Janeiro“."}, {}},
        {"questions of a round that differ only in invisible characters are the same",
         Header + u8("4;;Wer malte das?;a;b;c;d\n4;;Wer\u200B malte das?\u200F;e;f;g;h\n"),
         {"Zeile 3: Die Frage steht in Runde 4 schon in Zeile 2."}, {}},
        {"texts are kept without what shows nothing at their ends",
         Header + u8("1;\u200BTiere\u00A0;\uFEFF Wer \u200Dbellt?\u200E;Hund\u2060;b;c;d\n"), {},
         {{1, "Wer \u200Dbellt?", {"Hund", "b", "c", "d"}}}},
        {"one column, and many", Header + "1\n1;;A;b;c;d;e;" + QByteArray(300, ';') + "\n",
         {"Zeile 2: Die Zeile hat 1 Spalte, die Kopfzeile 7.", "Zeile 3: Die Zeile hat 308 Spalten, die Kopfzeile 7."}, {}},
        {"whole numbers out of range are rounds that do not exist",
         Header + "99999999999;;A?;a;b;c;d\n-3;;B?;a;b;c;d\n" + QByteArray(1000, '9') + ";;C?;a;b;c;d\n",
         {"Zeile 2: Runde 99999999999 gibt es nicht (1 bis 20).", "Zeile 3: Runde -3 gibt es nicht (1 bis 20).",
          "Zeile 4: Runde 9999999999999999999999999999999999999999… gibt es nicht (1 bis 20)."}, {}},
        {"a fault quotes at most 40 characters of a text", Header + "x" + QByteArray(1024 * 1024, 'y') + ";;A?;a;b;c;d\n",
         {"Zeile 2: Runde „xyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyyy…“ ist keine Zahl."}, {}},
        {"a line break in a quoted text is a blank in its fault", Header + "\"zwei\nZeilen\";;A?;a;b;c;d\n",
         {"Zeile 2: Runde „zwei Zeilen“ ist keine Zahl."}, {}},
        {"a text of thousands of characters is too long, whatever the measure",
         Header + "1;;" + QByteArray(5000, 'i') + ";a;b;c;d\n",
         {"Zeile 2: Die Frage ist zu lang für das Fragefeld: es passen etwa 540 Zeichen, „…iiiiiiiiiiiiiiiiiiiiiiiiiiiiii…“"}, {}},
        {"a very faulty file tells its first faults and counts the rest", rowsOfRoundZero(4311),
         hundredRoundZeroFaultsAnd(QStringLiteral("… und 4.211 weitere Fehler.")), {}},
        {"one fault past the first hundred", rowsOfRoundZero(101),
         hundredRoundZeroFaultsAnd(QStringLiteral("… und 1 weitere Fehler.")), {}},
    };
    return cases;
}

TEST(SpreadsheetFiles, EachFileGivesItsFaultsOrItsQuestionsAsTyped)
{
    // Every text fits: what is too long is so by its length alone.
    const FitTest everythingFits = [](SetField, const QString&) { return true; };
    for (const SpreadsheetFile& file : spreadsheetFiles()) {
        SCOPED_TRACE(file.what);
        const SetChecker::Result result = SetChecker::check(file.bytes, everythingFits);
        EXPECT_EQ(result.faults, file.faults);
        // For a faulty file this demands zero questions; for a sound one it guards the indexing in
        // the loop.
        ASSERT_EQ(result.questions.size(), qsizetype(file.asked.size()));
        // By index, so the questions have to come in the file's order, not sorted by round.
        for (std::size_t i = 0; i < file.asked.size(); ++i) {
            const SetQuestion& q = result.questions[qsizetype(i)];
            EXPECT_EQ(q.round, file.asked[i].round);
            EXPECT_EQ(q.text, file.asked[i].text);
            // The fixed array of four becomes a list, so that it can be compared with the expected
            // one in a single step.
            EXPECT_EQ(QStringList(q.answers.begin(), q.answers.end()), file.asked[i].answers);
        }
    }
}

// Rows already split into fields skip the reading of bytes, but header search, empty rows and
// invisible characters have to be treated as in a file.
TEST(SpreadsheetFiles, RowsReadElsewhereAreCheckedAlike)
{
    const QList<CsvRow> rows = {{1, {}, 0},
                                {2, {"Runde", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"}, 0},
                                {3, {"", "", "", "", "", ""}, 0},
                                {4, {"7", "Was?", "a", "b", "c", "\u200B"}, 0},
                                {5, {"8", "Wer?", "a", "b", "c", "d"}, 0}};
    const SetChecker::Result faulty = SetChecker::checkRows(rows, {});
    EXPECT_EQ(faulty.faults, QStringList({QStringLiteral("Zeile 4: „Falsch 3“ ist leer.")}));
    const SetChecker::Result sound = SetChecker::checkRows(rows.mid(0, 3) + rows.mid(4), {});
    EXPECT_EQ(sound.faults, QStringList());
    ASSERT_EQ(sound.questions.size(), 1);
    // The line comes from the row itself, not from its place in the list, where it is now the
    // fourth.
    EXPECT_EQ(sound.questions[0].line, 5);
}

} // namespace
