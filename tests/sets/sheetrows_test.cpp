// A spreadsheet's own files play like the CSV of the same set: the same questions, the same faults,
// each named by the spreadsheet's row (empty, repeated and hidden rows counted).
#include "printing.h"
#include "questionset.h"
#include "setfolder.h"
#include "testzip.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString fixture(const char* name) { return QDir(QStringLiteral(SHEETS_DIR)).filePath(QString::fromUtf8(name)); }

void expectSameQuestions(const QuestionSet& sheet, const QuestionSet& csv)
{
    ASSERT_EQ(sheet.questions.size(), csv.questions.size());
    for (qsizetype i = 0; i < sheet.questions.size(); ++i) {
        SCOPED_TRACE(i);
        const SetQuestion& a = sheet.questions[i];
        const SetQuestion& b = csv.questions[i];
        EXPECT_EQ(a.round, b.round);
        EXPECT_EQ(a.category, b.category);
        EXPECT_EQ(a.text, b.text);
        EXPECT_EQ(a.answers, b.answers);
        EXPECT_EQ(a.line, b.line);
    }
}

struct SheetCase {
    const char* sheet;
    const char* csv;
};

TEST(SpreadsheetFiles, PlayLikeTheirCsvWithTheSpreadsheetsRows)
{
    // quiz: a bold word, a line break in a cell, repeated spaces, a number in Runde as a number and
    // as a text, empty and hidden rows; fehler: an empty row above the header and three faults.
    const SheetCase cases[] = {{"quiz.xlsx", "quiz.csv"},   {"quiz.ods", "quiz.csv"},     {"excel.xlsx", "quiz.csv"},
                               {"fehler.xlsx", "fehler.csv"}, {"fehler.ods", "fehler.csv"}};
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.sheet);
        const QuestionSet sheet = QuestionSet::read(fixture(c.sheet), {});
        const QuestionSet csv = QuestionSet::read(QDir(fixture("source")).filePath(QString::fromUtf8(c.csv)), {});
        EXPECT_EQ(sheet.faults, csv.faults);
        expectSameQuestions(sheet, csv);
    }
}

TEST(SpreadsheetFiles, GiveTheTextsAsShownAndTheRowsAsNumbered)
{
    for (const char* name : {"quiz.xlsx", "quiz.ods", "excel.xlsx"}) {
        SCOPED_TRACE(name);
        const QuestionSet set = QuestionSet::read(fixture(name), {});
        ASSERT_EQ(set.faults, QStringList());
        ASSERT_EQ(set.questions.size(), 4);
        EXPECT_EQ(set.questions[0].text, QStringLiteral("Wie heißt die Hauptstadt von Frankreich?"));
        EXPECT_EQ(set.questions[0].answers[1], QStringLiteral("Lyon"));
        EXPECT_EQ(set.questions[1].text, QStringLiteral("Welcher Fluss\nfließt durch Wien?"));
        EXPECT_EQ(set.questions[2].text, QStringLiteral("Wer schrieb „Die  Zauberflöte“?"));
        EXPECT_EQ(set.rounds(), QList<int>({1, 3, 9, 20}));
        QList<int> lines;
        for (const SetQuestion& q : set.questions)
            lines << q.line;
        EXPECT_EQ(lines, QList<int>({2, 4, 5, 8}));
    }
    EXPECT_EQ(QuestionSet::read(fixture("fehler.ods"), {}).faults,
              QStringList({QStringLiteral("Zeile 6: Runde 21 gibt es nicht (1 bis 20)."),
                           QStringLiteral("Zeile 7: Runde „2.5“ ist keine Zahl."),
                           QStringLiteral("Zeile 8: „Falsch 2“ ist leer.")}));
}

// LibreOffice writes the rows below the last one as one empty row repeated to the sheet's end, and
// the cells right of the last as one repeated cell; a row with something in it stands as often as
// it is repeated.
TEST(SpreadsheetFiles, RepeatedRowsAndCellsCountAsOftenAsTheyStand)
{
    const QByteArray cell = "<table:table-cell office:value-type=\"string\"><text:p>%1</text:p></table:table-cell>";
    QByteArray header;
    for (const char* name : {"Runde", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"})
        header += QByteArray(cell).replace("%1", name);
    const QByteArray question = "<table:table-cell office:value-type=\"float\" office:value=\"2\"><text:p>2,00</text:p>"
                                "</table:table-cell>"
        + QByteArray(cell).replace("%1", "Wer?") + "<table:table-cell table:number-columns-repeated=\"4\">"
        + "<text:p>x<text:s text:c=\"2\"/><text:tab/>y</text:p></table:table-cell>"
        + "<table:table-cell table:number-columns-repeated=\"16378\"/>";
    const QByteArray content =
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:spreadsheet>"
        "<table:table><table:table-row>" + header + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"
        "<table:table-row table:number-rows-repeated=\"2\">" + question + "</table:table-row>"
        "<table:table-row table:number-rows-repeated=\"1048576\"><table:table-cell table:number-columns-repeated=\"16384\"/></table:table-row>"
        "</table:table></office:spreadsheet></office:body></office:document-content>";
    const QByteArray ods = TestZip::of({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                                        {QStringLiteral("content.xml"), content}});
    const QuestionSet set = QuestionSet::fromBytes(QStringLiteral("Wiederholt"), QString(), ods, {});
    EXPECT_EQ(set.faults, QStringList({QStringLiteral("Zeile 1048002: Zwei Antworten sind gleich: „x   y“."),
                                       QStringLiteral("Zeile 1048003: Zwei Antworten sind gleich: „x   y“."),
                                       QStringLiteral("Zeile 1048003: Die Frage steht in Runde 2 schon in Zeile 1048002.")}));
}

// The later "quiz" replaces the earlier, as the player agreed to; Excel's lock file is no set.
TEST(SpreadsheetFiles, ComeIntoTheFolderWithTheirOwnSuffix)
{
    QTemporaryDir dir;
    SetFolder folder(dir.filePath(QStringLiteral("fragen")));
    for (const char* name : {"quiz.xlsx", "excel.xlsx", "quiz.ods"})
        ASSERT_EQ(folder.importFile(fixture(name), {}, true).outcome, SetFolder::Outcome::Copied) << name;
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              QStringList({QStringLiteral("excel.xlsx"), QStringLiteral("quiz.ods")}));
    QFile lock(QDir(folder.path()).filePath(QStringLiteral("~$excel.xlsx"))); // Excel's, while the set is open in it
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(QByteArray(165, '\x05'));
    lock.close();
    QStringList shown;
    for (const QuestionSet& set : folder.sets({}))
        shown << set.name + u' ' + QString::number(set.questions.size());
    EXPECT_EQ(shown, QStringList({QStringLiteral("excel 4"), QStringLiteral("quiz 4")}));
}

} // namespace
