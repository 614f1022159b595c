// The profile file: what a read gives for a file as it stands, and what a write leaves on disk.
#include "profile.h"
#include "scoresfiles.h"
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <csignal>
#include <sys/resource.h>

namespace {

// The section and entry for cases and tests that don't name their own. Both structs below use them
// in default member initializers, so they must be declared ahead of them.
const QString S = QStringLiteral("s");
const QString K = QStringLiteral("k");

// A file with no content and no file at all are separate cases: an empty QByteArray is written to
// disk, nullopt leaves the path unused.
struct ReadCase {
    const char* what;
    std::optional<QByteArray> file; // nothing: no file at all
    QString expected;
    QString section = S, entry = K;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.what; }

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

// The default handed over is a text no case stores, so a result of dflt means the entry wasn't
// found, while an empty result means it was found with an empty value.
TEST_P(ProfileRead, GivesTheValueOrTheDefault)
{
    const ReadCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    if (c.file)
        writeBytes(path, *c.file);
    EXPECT_EQ(readProfileValue(path, c.section, c.entry, QStringLiteral("dflt")), c.expected) << c.what;
}

// The change of letter lies at 1000, one past the 999 characters a read gives. A limit of 1000
// would show as one a too many, a limit above that as a b at the end.
const QByteArray Long1200 = QByteArray(1000, 'a') + QByteArray(200, 'b');

// Bytes with a NUL are built with a length, since QByteArray would otherwise stop at the first
// NUL. In the last case the value has 990 + 20 + 1 = 1011 characters; the cut at 999 leaves 990
// letters and 9 blanks, and those blanks go too. Trimming just before the cut would return them.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileRead, ::testing::Values(
    ReadCase{"no file", std::nullopt, "dflt"},
    ReadCase{"empty file", "", "dflt"},
    ReadCase{"no section", "[t]\r\nk=1\r\n", "dflt"},
    ReadCase{"no entry", "[s]\r\nj=1\r\n", "dflt"},
    ReadCase{"empty value is no default", "[s]\r\nk=\r\n", ""},
    ReadCase{"blanks around the value", "[s]\r\nk=  \t a  b \t \r\n", "a  b"},
    ReadCase{"blanks around names", "  [ s ]  \r\n  k  = 1\r\n", "1"},
    ReadCase{"letter case of names", "[S]\r\nK=1\r\n", "1"},
    ReadCase{"umlauts in a name", "[s]\r\n\xC4rger=1\r\n", "1", S, QStringLiteral("ärger")},
    ReadCase{"an entry before every section", "k=1\r\n[s]\r\n", "dflt"},
    ReadCase{"the entry of another section", "[t]\r\nk=1\r\n[s]\r\nk=2\r\n", "2"},
    ReadCase{"the section ends at the next header", "[s]\r\n[t]\r\nk=1\r\n", "dflt"},
    ReadCase{"the section may come twice", "[s]\r\na=1\r\n[t]\r\nk=0\r\n[s]\r\nk=2\r\n", "2"},
    ReadCase{"the first of two entries", "[s]\r\nk=1\r\nk=2\r\n", "1"},
    ReadCase{"an equals sign in the value", "[s]\r\nk=a=b\r\n", "a=b"},
    ReadCase{"quotes are part of the value", "[s]\r\nk=\"a\"\r\n", "\"a\""},
    ReadCase{"a comment is no entry", "[s]\r\n;k=1\r\n", "dflt"},
    ReadCase{"LF line ends", "[s]\nk=1\n", "1"},
    ReadCase{"no line break at the end", "[s]\r\nk=abc", "abc"},
    ReadCase{"a lone CR at the end", "[s]\r\nk=abc\r", "abc"},
    ReadCase{"CR line ends", "[s]\rj=0\rk=2\r", "2"},
    ReadCase{"CR line ends: the section ends at the next header", "[s]\r[t]\rk=1\r", "dflt"},
    ReadCase{"CR, LF and CR LF in one file", "[t]\nk=0\r[s]\r\nj=1\nk=3\r", "3"},
    ReadCase{"a byte-order mark before the header", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "1"},
    ReadCase{"a byte-order mark before an entry of no section", "\xEF\xBB\xBFk=1\r\n[s]\r\n", "dflt"},
    ReadCase{"a byte-order mark on a later line belongs to the name", "[s]\r\n\xEF\xBB\xBFk=1\r\n", "dflt"},
    ReadCase{"a header without its bracket stays in the section", "[s]\r\n[t\r\nk=1\r\n", "1"},
    ReadCase{"a header without its bracket opens none", "[s\r\nk=1\r\n", "dflt"},
    ReadCase{"NUL bytes in the value are dropped", QByteArray("[s]\r\nk=a\0b\0\r\n", 12), "ab"},
    ReadCase{"a NUL byte in a name", QByteArray("[s]\r\nk\0=1\r\n", 10), "dflt"},
    ReadCase{"Windows-1252 text", "[s]\r\nk=J\xF6rg \x80 \x9F\r\n", QStringLiteral("Jörg € Ÿ")},
    ReadCase{"a value of 1200 characters", "[s]\r\nk=" + Long1200 + "\r\n", QString(999, u'a')},
    ReadCase{"a value cut to 999 loses the blanks then at its end",
             "[s]\r\nk=" + QByteArray(990, 'a') + QByteArray(20, ' ') + "z\r\n", QString(990, u'a')}));

struct WriteCase {
    const char* what;
    std::optional<QByteArray> before;
    QString value;
    QByteArray after;
    QString entry = K;
};
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.what; }

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

// The whole file is compared, not just the entry, so a change to any other line or line end shows
// too. A before of nullopt has the write create the file.
TEST_P(ProfileWrite, LeavesThisFile)
{
    const WriteCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    if (c.before)
        writeBytes(path, *c.before);
    saveProfileValue(path, S, c.entry, c.value);
    EXPECT_EQ(readBytes(path), c.after) << c.what;
}

// CR and LF each become one blank, so a CR LF inside a value gives two: between a and b stand two
// blanks, between b and c one. The emoji takes two UTF-16 units in a QString but gives a single
// question mark.
INSTANTIATE_TEST_SUITE_P(Cases, ProfileWrite, ::testing::Values(
    WriteCase{"no file", std::nullopt, "v", "[s]\r\nk=v\r\n"},
    WriteCase{"empty file", "", "v", "[s]\r\nk=v\r\n"},
    WriteCase{"other lines are kept, line ends become CR LF",
              "; note\n[s]\na=1\nk=old\n\n[t]\nk=x\n", "v",
              "; note\r\n[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nk=x\r\n"},
    WriteCase{"a new entry goes after the section's last line",
              "[s]\r\na=1\r\n\r\n[t]\r\nb=2\r\n", "v",
              "[s]\r\na=1\r\nk=v\r\n\r\n[t]\r\nb=2\r\n"},
    WriteCase{"a new section goes at the end, after a last line without break",
              "[t]\r\nb=2", "v", "[t]\r\nb=2\r\n[s]\r\nk=v\r\n"},
    WriteCase{"names match regardless of letter case", "[S]\r\nK = 1\r\n", "v", "[S]\r\nk=v\r\n"},
    WriteCase{"the first of two entries", "[s]\r\nk=1\r\nk=2\r\n", "v", "[s]\r\nk=v\r\nk=2\r\n"},
    WriteCase{"the entry in the second section of that name",
              "[s]\r\na=1\r\n[s]\r\nk=1\r\n", "v", "[s]\r\na=1\r\n[s]\r\nk=v\r\n"},
    WriteCase{"a header without its bracket is no header", "[s\r\n", "v", "[s\r\n[s]\r\nk=v\r\n"},
    WriteCase{"NUL bytes of other lines are kept", QByteArray("[t]\r\na=\0\r\n", 10), "v",
              QByteArray("[t]\r\na=\0\r\n[s]\r\nk=v\r\n", 20)},
    WriteCase{"blanks around the value are written", std::nullopt, "  Bob  ", "[s]\r\nk=  Bob  \r\n"},
    WriteCase{"an empty value", "[s]\r\nk=1\r\n", "", "[s]\r\nk=\r\n"},
    WriteCase{"Windows-1252, \"?\" for what it lacks", std::nullopt,
              QStringLiteral("Jörg €, Łukasz 😀"), "[s]\r\nk=J\xF6rg \x80, ?ukasz ?\r\n"},
    WriteCase{"line breaks in the value become blanks", std::nullopt, "a\r\nb\nc", "[s]\r\nk=a  b c\r\n"},
    WriteCase{"CR line ends: the entry is found, lines end in CR LF", "[s]\ra=1\rk=old\r", "v",
              "[s]\r\na=1\r\nk=v\r\n"},
    WriteCase{"CR line ends: a new entry goes into the section", "[s]\ra=1\r[t]\rb=2", "v",
              "[s]\r\na=1\r\nk=v\r\n[t]\r\nb=2\r\n"},
    WriteCase{"a byte-order mark stays before the header", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "v",
              "\xEF\xBB\xBF[s]\r\nk=v\r\n"},
    WriteCase{"after a byte-order mark a new entry goes into the section", "\xEF\xBB\xBF[s]\na=1\n", "v",
              "\xEF\xBB\xBF[s]\r\na=1\r\nk=v\r\n"}));

TEST(ProfileRoundTrip, AValueReadsBackWithoutItsBlanks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    for (const QString& value : {QStringLiteral("  Jörg Müller  "), QStringLiteral("Tom & Jerry"),
                                 QStringLiteral("0012"), QStringLiteral(""), QStringLiteral("ÿ€‰Œ")}) {
        saveProfileValue(path, S, K, value);
        // The blanks are written but dropped by the read, hence trimmed(). The empty value must
        // come back empty and not as dflt.
        EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), value.trimmed());
    }
}

TEST(removeNulls, DropsEveryNul)
{
    EXPECT_EQ(removeNulls(QString()), QString());
    EXPECT_EQ(removeNulls(QString(3, QChar(u'\0'))), QString());
    EXPECT_EQ(removeNulls(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b") + QChar(u'\0')), QStringLiteral("ab"));
    // Longer than a 16-bit count: nothing overflows.
    const QString big = QString(40000, u'x') + QChar(u'\0');
    EXPECT_EQ(removeNulls(big), QString(40000, u'x'));
}

// Root may write anywhere, so the unwritable places are ones no one can write.
TEST(ProfileUnwritable, AFolderWhereTheFileShouldBe)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    // The folder takes the very name of the profile file, so opening it for writing and renaming a
    // file onto it both fail.
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QStringLiteral("dflt"));
    saveProfileValue(path, S, K, QStringLiteral("v"));
    EXPECT_TRUE(QFileInfo(path).isDir());
    // A write may put a new file beside the target first; a leftover would show here, one put
    // inside the folder in the next line.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"p.ini"});
    EXPECT_TRUE(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST(ProfileUnwritable, AFileWhereTheFolderShouldBe)
{
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder, so making the folders ahead of the write
    // has to fail; the file must come through with its one byte.
    writeBytes(dir.filePath(QStringLiteral("folder")), "x");
    const QString path = dir.filePath(QStringLiteral("folder/p.ini"));
    saveProfileValue(path, S, K, QStringLiteral("v"));
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("folder"))), "x");
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QStringLiteral("dflt"));
}

// The player's data folder need not exist yet: the first write makes it, for the player alone.
TEST(ProfileFolders, TheFirstWriteMakesTheMissingFolders)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("share/kolibrix/p.ini"));
    saveProfileValue(path, S, K, QStringLiteral("v"));
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QStringLiteral("v"));
    const auto playerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const char* folder : {"share", "share/kolibrix"}) {
        const QFileInfo made(dir.filePath(QString::fromLatin1(folder)));
        EXPECT_TRUE(made.isDir()) << folder;
        // permissions() also reports the rights of the current user, in the User flags. They are
        // masked out, so that what is left must be read, write and enter for the owner and nothing
        // for group or others.
        EXPECT_EQ(made.permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser), playerOnly) << folder;
    }
}

// A write that runs out of room half-way leaves the former file whole and no stray file beside it.
TEST(ProfileUnwritable, AWriteThatFailsLeavesTheFormerFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    const QByteArray former = "; kept\r\n[s]\r\nk=old\r\n";
    writeBytes(path, former);

    // The limit stands in for a full disk: a write past 64 bytes in a file fails. The former file
    // has 20 bytes, the new one would have 8 + 5 + 204 = 217.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write return an error instead, and the test goes on.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    saveProfileValue(path, S, K, QString(200, u'n'));
    // The limit holds for the whole process, so it is lifted before other tests write larger
    // files.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(readBytes(path), former);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"p.ini"});
}

// Huge files and lines are read and written whole; the entry after them is still found.
TEST(ProfileSize, AFileOfFiftyMegabytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    QByteArray big;
    // One line is 2010 bytes, so the loop ends less than that past 50 MB, well inside the 52 MB
    // reserved, and the array isn't moved while it grows.
    big.reserve(52 << 20);
    const QByteArray line = "[pad]\r\n" + QByteArray(1000, 'x') + "=" + QByteArray(1000, 'y') + "\r\n";
    while (big.size() < (50 << 20))
        big += line;
    big += "[s]\r\nk=found";
    writeBytes(path, big);

    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QStringLiteral("found"));
    saveProfileValue(path, S, K, QStringLiteral("new"));
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QStringLiteral("new"));
    const QByteArray after = readBytes(path);
    EXPECT_TRUE(after.startsWith(line.left(100)));
    EXPECT_TRUE(after.endsWith("[s]\r\nk=new\r\n"));
    // The old value has 5 characters and the new one with its CR LF has 5 as well; sizeof counts
    // the closing NUL on both sides, which cancels out. The file thus has to keep its exact size.
    EXPECT_EQ(after.size(), big.size() - qsizetype(sizeof("found")) + qsizetype(sizeof("new\r\n")));
}

TEST(ProfileSize, LinesOfAMegabyte)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.ini"));
    const QByteArray megabyte(1 << 20, 'm');
    // Three long lines of different kinds: one with no equals sign, one with the name that long,
    // and one with the value that long. The z lies past the cut at 999 and must not come back.
    writeBytes(path, "[s]\r\n" + megabyte + "\r\n" + megabyte + "=1\r\nk=" + megabyte + "z");
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QString(999, u'm'));
    saveProfileValue(path, S, QStringLiteral("j"), QStringLiteral("2"));
    EXPECT_EQ(readProfileValue(path, S, K, QStringLiteral("dflt")), QString(999, u'm'));
    EXPECT_EQ(readProfileValue(path, S, QStringLiteral("j"), QStringLiteral("dflt")), QStringLiteral("2"));
}

} // namespace
