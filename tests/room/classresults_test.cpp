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

TEST_F(RoomTest, ResultsHoldEveryPlayersNamePointsRightAnswersAndEachRoundsAnswerAndSeconds)
{
    PhoneClient& anna = phone("=HYPERLINK(\"x\")");
    PhoneClient& ben = phone("Ben");
    ASSERT_TRUE(room.start());
    ticks(15);
    tap(anna, "Richtig 1");
    tap(ben, "Falsch 1 c");
    QTemporaryDir dir;
    const QString path = dir.filePath("klasse.csv");
    ASSERT_TRUE(ClassResults::save(path, ClassResults::csv(room.rounds(), room.players()), nullptr));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("\xEF\xBB\xBF\"Name\";\"Punkte\";\"Richtige\";\"Runde 1 Antwort\";\"Runde 1 Sekunden\""));
    // Both tapped at tenth 15, hence 1,5 seconds, and the right answer wins 60 less 1,5 = 58,5
    // points. Round 2 was not played, so its two cells are empty.
    EXPECT_TRUE(lines[1].startsWith(R"x("'=HYPERLINK(""x"")";"58,5";"1";"Richtig 1";"1,5";"";"")x")) << lines[1].constData();
    EXPECT_TRUE(lines[2].startsWith(R"x("Ben";"0";"0";"Falsch 1 c";"1,5")x")) << lines[2].constData();
}
