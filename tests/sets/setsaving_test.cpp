// A set saved from the editor in each kind of file reads back as the same rows, with the set
// reader and, where it is installed, with LibreOffice; a CSV keeps how it was written.
#include "printing.h"
#include "csvrows.h"
#include "questionset.h"
#include "setdocumentfile.h"
#include "sheetrows.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = SetDocument::Kind;

// Each row of SavedRows has its eight fields in this order, and the tests compare whole rows, so a
// column added here needs a field in each of them.
const QStringList SavedHeader = {"Runde", "Kategorie", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3", "Notiz"};

// Texts a careless writer would break: separators, quotes, line breaks, spaces at the ends and
// in a row, a tab, letters beyond Latin-1, an empty cell, a column the game does not know.
const QList<QStringList> SavedRows = {
    {"1", "Städte; Flüsse", "Wie heißt die \"Stadt\" an der Spree?", "Berlin", "Köln, am Rhein", "Bonn", "Ulm", "zum Üben"},
    {"2", "", "Zwei Zeilen:\nwelche?", "  vorn", "hinten  ", "in  der  Mitte", "Tab\there", ""},
    {"20", "Emoji", "Was ist 🐦?", "Ein Vogel", "Ein Fisch", "Ein Baum", "\"Zitat\"", "x"},
    {"007", "Zahl", "Runde als Text?", "ja", "nein", "vielleicht", "nie", ""},
};

// The document starts from the empty one of its kind and swaps only header and rows, so each kind
// is tested with the same texts and keeps whatever else its empty document sets.
SetDocument document(Kind kind)
{
    SetDocument d = SetDocument::empty(kind);
    d.header = SavedHeader;
    d.rows = SavedRows;
    return d;
}

// A file that cannot be opened gives no bytes, so a save that wrote nothing shows up in the
// callers as a wrong row count.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<QStringList> fieldsOf(const QList<CsvRow>& rows)
{
    QList<QStringList> fields;
    for (const CsvRow& row : rows)
        fields << row.fields;
    return fields;
}

QList<QStringList> readBack(const QByteArray& bytes)
{
    // The bytes choose the reader here, not the file's name, so one helper serves the four kinds
    // and LibreOffice's CSV alike.
    if (SheetRows::isSheetFile(bytes)) {
        const SheetRows::Read read = SheetRows::read(bytes);
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which only a function
        // returning void allows.
        EXPECT_EQ(read.fault, QString());
        return fieldsOf(read.rows);
    }
    // Bytes that are no table become an empty list, and the callers' check of the row count then
    // fails before a row is indexed.
    return fieldsOf(CsvRows::read(bytes).value_or(QList<CsvRow>()));
}

// GoogleTest makes a new fixture for each test and each kind, so each run has a folder of its own,
// which is removed with the fixture, and the name "Quiz" never clashes.
struct Saving : ::testing::TestWithParam<Kind> {
    QTemporaryDir dir;
    QString path(const QString& name = QStringLiteral("Quiz")) const
    {
        return dir.filePath(name + u'.' + SetDocument::suffixOf(GetParam()));
    }
};

TEST_P(Saving, ReadsBackAsTheSameRows)
{
    ASSERT_EQ(SetDocumentFile::save(document(GetParam()), path()), QString());
    const QList<QStringList> rows = readBack(contentOf(path()));
    // The one more is the header: four saved rows come back as five. It is an ASSERT because the
    // loop below indexes up to rows[4].
    ASSERT_EQ(rows.size(), SavedRows.size() + 1);
    EXPECT_EQ(rows[0], SavedHeader);
    for (qsizetype r = 0; r < SavedRows.size(); ++r) {
        // A round of digits is kept as a number, "007" as the text typed.
        EXPECT_EQ(rows[r + 1], SavedRows[r]) << "row " << r;
    }
}

// Unlike readBack this goes through the editor's own loading, which hands the header apart from
// the rows, so the rows compare without an offset of one.
TEST_P(Saving, OpensAgainInTheEditorAsSaved)
{
    ASSERT_EQ(SetDocumentFile::save(document(GetParam()), path()), QString());
    const SetDocumentFile::Loaded loaded = SetDocumentFile::load(path());
    ASSERT_EQ(loaded.fault, QString());
    EXPECT_EQ(loaded.document.kind, GetParam());
    EXPECT_EQ(loaded.document.header, SavedHeader);
    EXPECT_EQ(loaded.document.rows, SavedRows);
    EXPECT_TRUE(loaded.document.otherSheets.isEmpty());
}

TEST_P(Saving, AFaultlessSetIsPlayableAsSaved)
{
    // The header stays the one an empty document brings, so this also shows that its columns are
    // those the game looks for. The right answer comes first in the answers, so answers[3] is
    // "Falsch 3", "Kuh".
    SetDocument d = SetDocument::empty(GetParam());
    d.rows = {{"3", "Tiere", "Welches Tier bellt?", "Hund", "Katze", "Maus", "Kuh"}};
    ASSERT_EQ(SetDocumentFile::save(d, path()), QString());
    const QuestionSet set = QuestionSet::read(path(), {});
    EXPECT_EQ(set.faults, QStringList());
    ASSERT_EQ(set.questions.size(), 1);
    EXPECT_EQ(set.questions[0].round, 3);
    EXPECT_EQ(set.questions[0].answers[3], QStringLiteral("Kuh"));
}

// Saving succeeds although the set cannot be played: the faults are told on reading, not on
// saving. The header is row 1, so the only row is "Zeile 2"; its round 21 is past 20 and its fifth
// field, "Falsch 1", is empty, and both are told at once.
TEST_P(Saving, ASetWithFaultsIsKeptWithThem)
{
    SetDocument d = SetDocument::empty(GetParam());
    d.rows = {{"21", "", "Welches Tier bellt?", "Hund", "", "Maus", "Kuh"}};
    ASSERT_EQ(SetDocumentFile::save(d, path()), QString());
    const QuestionSet set = QuestionSet::read(path(), {});
    EXPECT_FALSE(set.playable());
    EXPECT_EQ(set.faults, QStringList({"Zeile 2: Runde 21 gibt es nicht (1 bis 20).", "Zeile 2: „Falsch 1“ ist leer."}));
}

TEST_P(Saving, AFolderThatIsNotThereKeepsNothingAndSaysSo)
{
    // The folder "fehlt" is never made, so the file cannot be created. Saving has to answer with a
    // text, since an empty one means success, and must leave no file.
    const QString nowhere = dir.filePath(QStringLiteral("fehlt/Quiz.") + SetDocument::suffixOf(GetParam()));
    EXPECT_NE(SetDocumentFile::save(document(GetParam()), nowhere), QString());
    EXPECT_FALSE(QFile::exists(nowhere));
}

// LibreOffice converts the saved file headless to a CSV, as a teacher's copy would open it.
TEST_P(Saving, OpensInLibreOfficeAsTheSameRows)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    ASSERT_EQ(SetDocumentFile::save(document(GetParam()), path()), QString());
    QProcess process;
    // A profile inside the temporary folder keeps the run away from the user's settings and from a
    // LibreOffice already open. In the filter options the first number is the separator's
    // character code, 9 for a tab and 59 for a semicolon, then 34 for the quote, 76 for UTF-8 and
    // 1 for the first line to read.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"),
                            GetParam() == Kind::Tsv ? QStringLiteral("--infilter=CSV:9,34,76,1") : QStringLiteral("--infilter=CSV:59,34,76,1"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"), QStringLiteral("--outdir"),
                            dir.filePath(QStringLiteral("out")), path()});
    // Three minutes instead of Qt's usual 30 seconds, as a first start has to set up the new
    // profile.
    ASSERT_TRUE(process.waitForFinished(180000));
    const QList<QStringList> rows = readBack(contentOf(dir.filePath(QStringLiteral("out/Quiz.csv"))));
    ASSERT_EQ(rows.size(), SavedRows.size() + 1);
    EXPECT_EQ(rows[0], SavedHeader);
    for (qsizetype r = 0; r < SavedRows.size(); ++r) {
        // The round is left out because LibreOffice may take "007" from a CSV as the number 7; the
        // plain round "1" is checked after the loop. For an .ods "Tab\there" is expected as
        // "Tabhere".
        QStringList expected = SavedRows[r].mid(1);
        // LibreOffice reads a tab in an .ods cell (its own as well) and leaves it out of a CSV.
        if (GetParam() == Kind::Ods)
            expected.replaceInStrings(QStringLiteral("\t"), QString());
        EXPECT_EQ(rows[r + 1].mid(1), expected) << "row " << r;
    }
    EXPECT_EQ(rows[1][0], QStringLiteral("1"));
}

// The suffix names each test, and GoogleTest takes only letters, digits and underscores there;
// path() therefore adds the dot itself.
INSTANTIATE_TEST_SUITE_P(EachKind, Saving, ::testing::Values(Kind::Csv, Kind::Tsv, Kind::Xlsx, Kind::Ods),
                         [](const auto& info) { return SetDocument::suffixOf(info.param).toStdString(); });

// A CSV is saved as it was written: its separator, its byte-order mark, its line ends.
TEST(SavingCsv, KeepsHowTheFileWasWritten)
{
    struct Case {
        QByteArray file;
        QByteArray saved;
    };
    // The second file has no "Kategorie": the column is added at the end and its row gets an empty
    // last field, "d" becoming "d,". "F, G" keeps its quotes because it holds the separator, while
    // "F;G" between tabs needs none.
    const Case cases[] = {
        {"Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n1;;F;a;b;c;d\r\n",
         "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n1;;F;a;b;c;d\r\n"},
        {"\xEF\xBB\xBFRunde,Frage,Richtig,Falsch 1,Falsch 2,Falsch 3\n1,\"F, G\",a,b,c,d\n",
         "\xEF\xBB\xBFRunde,Frage,Richtig,Falsch 1,Falsch 2,Falsch 3,Kategorie\n1,\"F, G\",a,b,c,d,\n"},
        {"Runde\tKategorie\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\n2\tK\tF;G\ta\tb\tc\td\n",
         "Runde\tKategorie\tFrage\tRichtig\tFalsch 1\tFalsch 2\tFalsch 3\n2\tK\tF;G\ta\tb\tc\td\n"},
        // Windows-1252 of an old Excel comes back as UTF-8 with its mark.
        {"Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n1;;Wer?;M\xFC;b;c;d\r\n",
         "\xEF\xBB\xBFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n1;;Wer?;M\xC3\xBC;b;c;d\r\n"},
    };
    for (const Case& c : cases) {
        // The kind is Csv for the tab-separated file too, so the separator has to come from the
        // bytes.
        const SetDocumentFile::Loaded loaded = SetDocumentFile::fromBytes(c.file, Kind::Csv);
        ASSERT_EQ(loaded.fault, QString());
        QString fault;
        EXPECT_EQ(SetDocumentFile::bytes(loaded.document, &fault), c.saved) << c.file.toStdString();
    }
}

TEST(SavingSheets, TellsTheSheetsThatSavingDoesNotKeep)
{
    for (const char* name : {"quiz.ods", "quiz.xlsx"}) {
        // SHEETS_DIR has to be a string literal, as it is joined to the "/" when compiled. Each of
        // the two files holds one sheet besides the one that is loaded.
        const SetDocumentFile::Loaded loaded = SetDocumentFile::load(QStringLiteral(SHEETS_DIR "/") + QString::fromLatin1(name));
        ASSERT_EQ(loaded.fault, QString()) << name;
        EXPECT_EQ(loaded.document.otherSheets.size(), 1) << name;
        EXPECT_FALSE(loaded.document.rows.isEmpty()) << name;
    }
}

TEST(SavingSheets, AFileThatIsNoTableIsNotOpened)
{
    EXPECT_EQ(SetDocumentFile::fromBytes("nur Text, keine Tabelle", Kind::Csv).fault,
              QStringLiteral("Die Datei ist keine Tabelle (CSV oder TSV)."));
}

} // namespace
