// The .xlsx template: read back it is the header and two questions without a fault, and
// LibreOffice (where it is installed) opens it to the same rows.
#include "printing.h"
#include "csvrows.h"
#include "questionset.h"
#include "settemplate.h"
#include "sheetrows.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// All fields are texts, the round numbers included, because they are compared whole with the text
// fields that both readers return.
const QStringList Header = {"Runde", "Kategorie", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"};
const QStringList First = {"1", "Hauptstädte", "Wie heißt die Hauptstadt von Frankreich?", "Paris", "Lyon", "Marseille", "Nizza"};
// The empty second field is a category left out. It must come back as an empty field in its place,
// or the question and answers after it would move one column to the left.
const QStringList Second = {"9", "", "Welcher Fluss fließt durch Wien?", "Donau", "Rhein", "Elbe", "Main"};

// A row past the end gives an empty list, so a comparison fails with a message instead of indexing
// out of range.
QStringList fieldsOf(const QList<CsvRow>& rows, int i) { return i < rows.size() ? rows[i].fields : QStringList(); }

struct XlsxTemplate : ::testing::Test {
    QTemporaryDir dir;
    // Declared after dir because its initializer calls dir, and members are initialized in the
    // order of their declaration.
    QString path = dir.filePath(QStringLiteral("Meine Fragen.xlsx"));
    // A fatal failure here keeps the test body from running on a template that was never written.
    void SetUp() override { ASSERT_TRUE(SetTemplate::write(path)); }
};

TEST_F(XlsxTemplate, ReadsBackAsTheHeaderAndTwoQuestions)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SheetRows::Read read = SheetRows::read(file.readAll());
    ASSERT_EQ(read.fault, QString());
    ASSERT_EQ(read.rows.size(), 3);
    EXPECT_EQ(read.rows[0].fields, Header);
    EXPECT_EQ(read.rows[1].fields, First);
    EXPECT_EQ(read.rows[2].fields, Second);
    // The same file through the set reader: the header must not count as a question, and both
    // examples must pass the checks as they stand.
    const QuestionSet set = QuestionSet::read(path, {});
    EXPECT_EQ(set.faults, QStringList());
    EXPECT_EQ(set.rounds(), QList<int>({1, 9}));
    // Hidden files are listed too, so a temporary file left beside the template would show.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Meine Fragen.xlsx")}));
}

TEST_F(XlsxTemplate, OpensInLibreOfficeAsTheSameRows)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QProcess process;
    process.setWorkingDirectory(dir.path());
    // A profile inside the test's folder keeps this run apart from a LibreOffice the user has
    // open.
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                            QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1"), QStringLiteral("--outdir"),
                            dir.filePath(QStringLiteral("csv")), path});
    // False also when the program did not start. The generous limit leaves time to set up the new
    // profile.
    ASSERT_TRUE(process.waitForFinished(120000));
    QFile csv(dir.filePath(QStringLiteral("csv/Meine Fragen.csv")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::optional<QList<CsvRow>> rows = CsvRows::read(csv.readAll());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 3);
    EXPECT_EQ(fieldsOf(*rows, 0), Header);
    EXPECT_EQ(fieldsOf(*rows, 1), First);
    EXPECT_EQ(fieldsOf(*rows, 2), Second);
}

} // namespace
