// Several entries of one section in one write: each goes where one alone would, in one pass.
#include "profile.h"
#include "profilereader.h"
#include "scoresfiles.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct ManyCase {
    const char* what;
    QByteArray before;
    QByteArray after;
};
void PrintTo(const ManyCase& c, std::ostream* os) { *os << c.what; }

class ManyValues : public ::testing::TestWithParam<ManyCase> {};

TEST_P(ManyValues, LeaveThisFile)
{
    // The same three entries go into every case, so the cases differ just in what the file held.
    const ProfileValues values = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    EXPECT_EQ(withProfileValues(GetParam().before, QStringLiteral("s"), values), GetParam().after);
}

// Worked through for the third case: b is found in the first [s] and c in the second, so both are
// replaced where they stand. a is found in neither, as the one under [t] does not count, and goes
// behind b=2, ahead of the blank line. The file then keeps its two [s] sections.
INSTANTIATE_TEST_SUITE_P(Cases, ManyValues, ::testing::Values(
    ManyCase{"an empty file: the section with the entries in their order", "", "[s]\r\na=1\r\nb=2\r\nc=3\r\n"},
    ManyCase{"entries that are there stay in their place", "[s]\r\nc=x\r\nz=9\r\na=y\r\n",
             "[s]\r\nc=3\r\nz=9\r\na=1\r\nb=2\r\n"},
    ManyCase{"new ones go after the first section's last line, in their order",
             "[s]\r\nb=x\r\n\r\n[t]\r\na=0\r\n[s]\r\nc=x\r\n",
             "[s]\r\nb=2\r\na=1\r\n\r\n[t]\r\na=0\r\n[s]\r\nc=3\r\n"},
    ManyCase{"other sections, comments and a byte-order mark are kept",
             "\xEF\xBB\xBF; mine\n[u]\nq=\xE4\n[s]\na=0\n",
             "\xEF\xBB\xBF; mine\r\n[u]\r\nq=\xE4\r\n[s]\r\na=1\r\nb=2\r\nc=3\r\n"},
    ManyCase{"only the first of two entries of a name", "[s]\r\na=x\r\na=y\r\nb=x\r\nc=x\r\n",
             "[s]\r\na=1\r\na=y\r\nb=2\r\nc=3\r\n"}));

TEST(ManyValuesRead, GivesEachEntryOfTheSectionOrNothing)
{
    // The answers come in the order asked, not in the file's: b stands first here yet is second in
    // the list. [S] matches s, B matches b, the blanks around two go, the first a wins and c gives
    // nullopt.
    const QByteArray text = "\xEF\xBB\xBF[t]\r\na=0\r\n[S]\r\nB = two \r\na=one\r\na=again\r\n";
    const QList<std::optional<QString>> values = readProfileValues(text, "s", {"a", "b", "c"});
    EXPECT_EQ(values, (QList<std::optional<QString>>{QStringLiteral("one"), QStringLiteral("two"), std::nullopt}));
}

TEST(ManyValuesWrite, SetsEveryEntryAndSaysWhetherItCould)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    writeBytes(path, "[s]\r\nb=x\r\n");
    EXPECT_TRUE(saveProfileValues(path, QStringLiteral("s"), {{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(readBytes(path), "[s]\r\nb=2\r\na=1\r\n");
    EXPECT_FALSE(saveProfileValues(dir.path(), QStringLiteral("s"), {{"a", "1"}})); // a folder is no file
}

} // namespace
