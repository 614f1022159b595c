// The .xlsx template: read back it is the header and a question of each kind without a fault, and
// LibreOffice (where it is installed) opens it to the same rows and refuses a round 21 in it.
#include "printing.h"
#include "csvrows.h"
#include "questionset.h"
#include "settemplate.h"
#include "sheetarchive.h"
#include "sheetrows.h"
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

const QStringList Header = {"Runde", "Kategorie", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3", "Art", "Einheit", "Toleranz"};
const QStringList First = {"1", "Hauptstädte", "Wie heißt die Hauptstadt von Frankreich?", "Paris", "Lyon", "Marseille", "Nizza", "", "", ""};
const QStringList Second = {"9", "", "Welcher Fluss fließt durch Wien?", "Donau", "Rhein", "Elbe", "Main", "", "", ""};
const QStringList TrueFalseExample = {"9", "", "Die Donau fließt ins Schwarze Meer.", "Wahr", "", "", "", "Wahr/Falsch", "", ""};
const QStringList EstimateExample = {"9", "", "Wie hoch ist der Kölner Dom?", "157", "", "", "", "Schätzen", "Meter", "10"};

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

TEST_F(XlsxTemplate, ReadsBackAsTheHeaderAndAQuestionOfEachKind)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const SheetRows::Read read = SheetRows::read(file.readAll());
    ASSERT_EQ(read.fault, QString());
    ASSERT_EQ(read.rows.size(), 5);
    EXPECT_EQ(read.rows[0].fields, Header);
    EXPECT_EQ(read.rows[1].fields, First);
    EXPECT_EQ(read.rows[2].fields, Second);
    EXPECT_EQ(read.rows[3].fields, TrueFalseExample);
    EXPECT_EQ(read.rows[4].fields, EstimateExample);
    const QuestionSet set = QuestionSet::read(path, {});
    EXPECT_EQ(set.faults, QStringList());
    EXPECT_EQ(set.rounds(), QList<int>({1, 9}));
    ASSERT_EQ(set.questions.size(), 4);
    EXPECT_EQ(set.questions[2].kind, QuestionKind::TrueFalse);
    EXPECT_EQ(set.questions[3].kind, QuestionKind::Estimate);
    EXPECT_EQ(set.questions[3].answers[0], "157 Meter");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({QStringLiteral("Meine Fragen.xlsx")}));
}

// Either kind of template is a file like any other the player saves: readable as the umask lets
// new files be, and a template saved over an older file keeps that file's mode.
TEST(TemplateFile, IsWrittenWithTheModeOfAnyNewFile)
{
    const struct {
        const char* name;
        mode_t umask;
        mode_t before; // 0: no file there yet
        mode_t mode;
    } cases[] = {
        {"Vorlage.xlsx", 022, 0, 0644}, {"Vorlage.xlsx", 077, 0, 0600}, {"Vorlage.xlsx", 022, 0640, 0640},
        {"Vorlage.csv", 022, 0, 0644},  {"Vorlage.csv", 077, 0, 0600},  {"Vorlage.csv", 022, 0640, 0640},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        const QByteArray local = QFile::encodeName(path);
        if (c.before) {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.close();
            ASSERT_EQ(::chmod(local.constData(), c.before), 0);
        }
        const mode_t was = ::umask(c.umask);
        const bool written = SetTemplate::write(path);
        ::umask(was);
        ASSERT_TRUE(written) << c.name;
        struct stat st {};
        ASSERT_EQ(::stat(local.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, c.mode) << c.name << " umask " << std::oct << c.umask << " before " << c.before;
    }
}

// LibreOffice converts the template headless, as a teacher's copy would open it.
QString convertedByLibreOffice(const QTemporaryDir& dir, const QString& path, const QString& filter)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + dir.filePath(QStringLiteral("profile")),
                            QStringLiteral("--headless"), QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"),
                            dir.filePath(QStringLiteral("out")), path});
    if (!process.waitForFinished(120000))
        return {};
    return dir.filePath(QStringLiteral("out/Meine Fragen.") + filter.section(QLatin1Char(':'), 0, 0));
}

TEST_F(XlsxTemplate, OpensInLibreOfficeAsTheSameRows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QFile csv(convertedByLibreOffice(dir, path, QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1")));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const std::optional<QList<CsvRow>> rows = CsvRows::read(csv.readAll());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 5);
    EXPECT_EQ(fieldsOf(*rows, 0), Header);
    EXPECT_EQ(fieldsOf(*rows, 1), First);
    EXPECT_EQ(fieldsOf(*rows, 2), Second);
    EXPECT_EQ(fieldsOf(*rows, 3), TrueFalseExample);
    EXPECT_EQ(fieldsOf(*rows, 4), EstimateExample);
}

// LibreOffice keeps the rule on Runde as its own: whole numbers from 1 to 20, anything else
// stopped with the German message, so a round 21 is refused as it is typed.
TEST_F(XlsxTemplate, LibreOfficeTakesOverTheRuleOnRunde)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    QFile ods(convertedByLibreOffice(dir, path, QStringLiteral("ods")));
    ASSERT_TRUE(ods.open(QIODevice::ReadOnly));
    const QByteArray bytes = ods.readAll();
    SheetArchive archive(bytes);
    const QString content = QString::fromUtf8(archive.wholePart(QStringLiteral("content.xml")));
    ASSERT_FALSE(content.isEmpty()) << archive.fault().toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("cell-content-is-whole-number() and cell-content-is-between(1,20)")))
        << content.toStdString();
    EXPECT_TRUE(content.contains(QStringLiteral("table:message-type=\"stop\"")));
    EXPECT_TRUE(content.contains(QStringLiteral("Runde ist eine ganze Zahl von 1 bis 20.")));
}

} // namespace
