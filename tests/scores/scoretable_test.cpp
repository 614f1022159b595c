// The high-score table in the score file: its section and ten keys as older installations wrote
// them, and a game entered against the file as another window left it.
#include "highscores.h"
#include "scoresfiles.h"
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

using Table = QList<QPair<QString, QString>>; // points and name, place 1 first

Table tableOf(const Highscores& h)
{
    Table table;
    for (int i = 0; i < 5; ++i)
        table.append({h.entry(i).points, h.entry(i).name});
    return table;
}

struct ScoreTableTest : ::testing::Test {
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
};

// The file of an older installation, every key written out: each place reads from its own two.
TEST_F(ScoreTableTest, AStoredFileReadsPlaceByPlace)
{
    writeBytes(path, "[97453564785445489451632125489]\r\n"
                     "vbisdgbfnbfd=Emil\r\n"
                     "dncvudshgfnbklcmnbdoifjgboidfhu=Dora\r\n"
                     "154894f1g8f1g56d1hf6dgh4fgh4dgf=Cem\r\n"
                     "vbsdivbscjkvbscjbdsbu1645231566=Ben\r\n"
                     "cjsancsz6738mcaskmc=Anna\r\n"
                     "daschbjciosdccnsxjcn=100\r\n"
                     "186445g5fd1gfsd1gfsdg4dfg5=300\r\n"
                     "jd89378438ure8hdsfisdhf89z98fdjhifjhdhf9sdhfdhfi=500\r\n"
                     "nsdfiv8747534394fhzr4t8euhfd89hf8734=700\r\n"
                     "1856642134645634564897423VK1=900\r\n"
                     "1gbjvdnbkjnbjgfdknujfgfd=0\r\n");
    Highscores h(path);
    h.load();
    EXPECT_EQ(tableOf(h), (Table{{"900", "Anna"}, {"700", "Ben"}, {"500", "Cem"}, {"300", "Dora"}, {"100", "Emil"}}));
}

// A game's end writes all ten under their keys, points of places 1 to 5 and then the names, and
// changes nothing else: other sections and entries, comments, the byte-order mark, the code page.
TEST_F(ScoreTableTest, AGameWritesTheTenKeysAndKeepsTheRest)
{
    writeBytes(path, "\xEF\xBB\xBF; Kolibrix\n[andere]\nx=1\n"
                     "[97453564785445489451632125489]\n1gbjvdnbkjnbjgfdknujfgfd=0\nmeins=J\xF6rg\n");
    Highscores h(path);
    h.load();
    h.record(QStringLiteral("J\u00FCrgen"), 612);
    EXPECT_EQ(readBytes(path), "\xEF\xBB\xBF; Kolibrix\r\n[andere]\r\nx=1\r\n"
                               "[97453564785445489451632125489]\r\n1gbjvdnbkjnbjgfdknujfgfd=0\r\nmeins=J\xF6rg\r\n"
                               "1856642134645634564897423VK1=612\r\n"
                               "nsdfiv8747534394fhzr4t8euhfd89hf8734=0\r\n"
                               "jd89378438ure8hdsfisdhf89z98fdjhifjhdhf9sdhfdhfi=0\r\n"
                               "186445g5fd1gfsd1gfsdg4dfg5=0\r\n"
                               "daschbjciosdccnsxjcn=0\r\n"
                               "cjsancsz6738mcaskmc=J\xFCrgen\r\n"
                               "vbsdivbscjkvbscjbdsbu1645231566=No Name\r\n"
                               "154894f1g8f1g56d1hf6dgh4fgh4dgf=No Name\r\n"
                               "dncvudshgfnbklcmnbdoifjgboidfhu=No Name\r\n"
                               "vbisdgbfnbfd=No Name\r\n");
}

const QByteArray StartTable = "[97453564785445489451632125489]\r\n"
                              "1856642134645634564897423VK1=500\r\n"
                              "nsdfiv8747534394fhzr4t8euhfd89hf8734=300\r\n"
                              "jd89378438ure8hdsfisdhf89z98fdjhifjhdhf9sdhfdhfi=200\r\n"
                              "186445g5fd1gfsd1gfsdg4dfg5=100\r\n"
                              "daschbjciosdccnsxjcn=50\r\n"
                              "cjsancsz6738mcaskmc=A\r\n"
                              "vbsdivbscjkvbscjbdsbu1645231566=B\r\n"
                              "154894f1g8f1g56d1hf6dgh4fgh4dgf=C\r\n"
                              "dncvudshgfnbklcmnbdoifjgboidfhu=D\r\n"
                              "vbisdgbfnbfd=E\r\n";

struct MergeCase {
    const char* what;
    std::function<void(const QString& path)> meanwhile; // what another window did to the file
    Table expected;                                      // after this window's game "Mine", 400
};
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.what; }

void otherGame(const QString& path, std::int16_t points)
{
    Highscores other(path);
    other.load();
    other.record(QStringLiteral("Other"), points);
}

class Merge : public ScoreTableTest, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, TheGameEntersTheTableAsTheFileHoldsItNow)
{
    writeBytes(path, StartTable);
    Highscores mine(path);
    mine.load(); // this window started before the other ended its game
    GetParam().meanwhile(path);
    mine.record(QStringLiteral("Mine"), 400);
    EXPECT_EQ(tableOf(mine), GetParam().expected);
    Highscores fresh(path);
    fresh.load();
    EXPECT_EQ(tableOf(fresh), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Merge, ::testing::Values(
    MergeCase{"the other entered a higher game", [](const QString& p) { otherGame(p, 600); },
              {{"600", "Other"}, {"500", "A"}, {"400", "Mine"}, {"300", "B"}, {"200", "C"}}},
    MergeCase{"the other entered a lower game", [](const QString& p) { otherGame(p, 250); },
              {{"500", "A"}, {"400", "Mine"}, {"300", "B"}, {"250", "Other"}, {"200", "C"}}},
    MergeCase{"the other entered an equal game: the later stands above", [](const QString& p) { otherGame(p, 400); },
              {{"500", "A"}, {"400", "Mine"}, {"400", "Other"}, {"300", "B"}, {"200", "C"}}},
    MergeCase{"the file was deleted", [](const QString& p) { QFile::remove(p); },
              {{"400", "Mine"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}}},
    MergeCase{"the file was damaged", [](const QString& p) { writeBytes(p, QByteArray("\x00\xFF\x13[9745", 8)); },
              {{"400", "Mine"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}}}));

// A game the file cannot take stays in this window's table, and goes in with the next game once
// the file can be written again.
TEST_F(ScoreTableTest, AGameTheFileCouldNotTakeIsKeptAndWrittenWithTheNext)
{
    writeBytes(path, StartTable);
    Highscores mine(path);
    mine.load();
    const QString aside = dir.filePath(QStringLiteral("aside"));
    ASSERT_TRUE(QFile::rename(path, aside));
    ASSERT_TRUE(QDir().mkdir(path)); // a folder where the file should be: it can be neither read nor written
    mine.record(QStringLiteral("Early"), 350);
    mine.load();
    EXPECT_EQ(tableOf(mine), (Table{{"500", "A"}, {"350", "Early"}, {"300", "B"}, {"200", "C"}, {"100", "D"}}));

    ASSERT_TRUE(QDir().rmdir(path));
    ASSERT_TRUE(QFile::rename(aside, path));
    mine.load();
    EXPECT_EQ(tableOf(mine), (Table{{"500", "A"}, {"350", "Early"}, {"300", "B"}, {"200", "C"}, {"100", "D"}}));
    mine.record(QStringLiteral("Late"), 150);
    Highscores fresh(path);
    fresh.load();
    EXPECT_EQ(tableOf(fresh), (Table{{"500", "A"}, {"350", "Early"}, {"300", "B"}, {"200", "C"}, {"150", "Late"}}));
}

} // namespace
