// The teacher's CSV: what a spreadsheet reads, and no cell it would run as a formula.
#include "classresults.h"
#include "roomfixture.h"
#include <QTemporaryDir>

// Checks the CSV of a class game twice: single cells against their exact bytes, then a whole file
// saved after one answered round and read back. Each expected cell stands in quotes and inner
// quotes are doubled. A leading =, +, -, @, tab or carriage return gets an apostrophe in front,
// while an = further in stays as it is.
TEST(ClassResultsCell, NothingThatBeginsLikeAFormulaIsWrittenAsOne)
{
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {"Anna", R"("Anna")"},
        {"=1+1", R"("'=1+1")"},
        {"+49 170", R"("'+49 170")"},
        {"-2", R"("'-2")"},
        {"@SUMME(A1)", R"x("'@SUMME(A1)")x"},
        {"\tTab", "\"'\tTab\""},
        {"\rZeile", "\"'\rZeile\""},
        {R"x(Sag "Hallo")x", R"x("Sag ""Hallo""")x"},
        {"Mia;Lea", R"("Mia;Lea")"},
        {"Anna=Ben", R"("Anna=Ben")"},
    };
    for (const auto& [text, written] : cases)
        EXPECT_EQ(ClassResults::cell(text), written) << text.toStdString();
}

TEST(ClassResultsNumbers, PointsAndSecondsHaveTheCommaWhateverTheComputersLanguage)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const std::vector<std::pair<int, QString>> cases = {
        {49782, "4978,2"}, {585, "58,5"}, {600, "60,0"}, {33, "3,3"}, {0, "0,0"}, {12345678, "1234567,8"}, {-5, "-0,5"},
    };
    for (const auto& [tenths, written] : cases)
        EXPECT_EQ(ClassResults::number(tenths), written) << tenths;
    QLocale::setDefault(before);
}

TEST(ClassResultsFileName, CarriesTheSetAndTheDay)
{
    const QDate day(2027, 1, 4);
    EXPECT_EQ(ClassResults::fileName("Klasse7b", day), "Klassenquiz Klasse7b 2027-01-04.csv");
    EXPECT_EQ(ClassResults::fileName("Erdkunde 7b", QDate(2027, 12, 24)), "Klassenquiz Erdkunde 7b 2027-12-24.csv");
    EXPECT_EQ(ClassResults::fileName("", day), "Klassenquiz Kolibrix 2027-01-04.csv");
}

namespace {

// A line of the file split into its cells: quoted, semicolons between; no cell here holds either.
QStringList cellsOf(const QByteArray& line)
{
    QStringList cells;
    for (const QByteArray& quoted : line.trimmed().split(';'))
        cells << QString::fromUtf8(quoted.mid(1, quoted.size() - 2));
    return cells;
}

} // namespace

// Round 1: Anna right after 1,5 s, Ben wrong after 1,5 s; Cleo joins after it, so it is none of
// hers. Round 2: Ben right after 0,5 s, Anna and Cleo give no answer.
TEST_F(RoomTest, ResultsHoldEachRoundsQuestionAnswerVerdictPointsAndSeconds)
{
    PhoneClient& anna = phone("=HYPERLINK(\"x\")");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ticks(15);
    tap(anna, "Richtig 1");
    tap(ben, "Falsch 1 c");
    phone("Cleo");
    room.next();
    ticks(5);
    tap(ben, "Richtig 2");
    ticks(300);
    QTemporaryDir dir;
    const QString path = dir.filePath("klasse.csv");
    ASSERT_TRUE(ClassResults::save(path, ClassResults::csv(room.rounds(), room.players()), nullptr));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QByteArray> lines = bytes.mid(3).split('\n');
    ASSERT_EQ(lines.size(), 5); // the head, three players, nothing after the last line's end
    const std::vector<QStringList> expected = {
        {"Name", "Punkte", "Richtige", "Runde 1 Frage", "Runde 1 Antwort", "Runde 1 Ergebnis", "Runde 1 Punkte",
         "Runde 1 Sekunden", "Runde 2 Frage", "Runde 2 Antwort", "Runde 2 Ergebnis", "Runde 2 Punkte", "Runde 2 Sekunden",
         "Runde 3 Frage"},
        {"Ben", "59,5", "1", "Frage 1", "Falsch 1 c", "falsch", "0,0", "1,5", "Frage 2", "Richtig 2", "richtig", "59,5",
         "0,5", "Frage 3"},
        {"'=HYPERLINK(\"\"x\"\")", "58,5", "1", "Frage 1", "Richtig 1", "richtig", "58,5", "1,5", "Frage 2", "", "keine Antwort",
         "0,0", "", "Frage 3"},
        {"Cleo", "0,0", "0", "Frage 1", "", "", "", "", "Frage 2", "", "keine Antwort", "0,0", "", "Frage 3"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_TRUE(lines[qsizetype(i)].endsWith("\r")) << i;
        const QStringList cells = cellsOf(lines[qsizetype(i)]);
        EXPECT_EQ(cells.size(), 3 + 20 * 5) << i;
        EXPECT_EQ(cells.mid(0, 14), expected[i]) << i;
    }
    EXPECT_TRUE(lines[4].isEmpty());
}
