// The score file written by a player who is not root: a file the player may write in a folder
// the player may not, a file shared by a group, a write that runs out of room. The tests run as
// root, so the write itself runs as the user "nobody".
#include "profile.h"
#include "profilewriter.h"
#include "scoresfiles.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Root = 0, Nobody = 65534;
constexpr gid_t RootGroup = 0, NoGroup = 65534, Users = 100;

struct PlayerWrite {
    const char* what;
    bool folderWritable; // by the player
    uid_t owner;
    gid_t group;
    mode_t mode;
    bool playerInUsers; // the player belongs to the group "users"
    int fileSizeLimit;  // bytes, 0 for none: a disk that runs full
    bool updated;
};
void PrintTo(const PlayerWrite& c, std::ostream* os) { *os << c.what; }

class PlayerWriteTest : public ::testing::TestWithParam<PlayerWrite> {};

// Runs the one write as nobody; true when it ran to its end.
bool writeAsPlayer(const PlayerWrite& c, const QString& path, const QString& value)
{
    QStringList command;
    if (c.fileSizeLimit > 0)
        command << QStringLiteral("prlimit") << QStringLiteral("--fsize=%1").arg(c.fileSizeLimit);
    command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(Nobody)
            << QStringLiteral("--regid=%1").arg(NoGroup)
            << (c.playerInUsers ? QStringLiteral("--groups=%1").arg(Users) : QStringLiteral("--clear-groups"))
            << QStringLiteral(WRITE_ONCE) << path << QStringLiteral("s") << QStringLiteral("k") << value;
    QProcess writer;
    writer.start(command.takeFirst(), command);
    return writer.waitForFinished(30000) && writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0;
}

TEST_P(PlayerWriteTest, KeepsTheFileWholeWithItsOwnerGroupAndPermissions)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const PlayerWrite& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray folder = QFile::encodeName(dir.path());
    ASSERT_EQ(::chown(folder.constData(), c.folderWritable ? Nobody : Root, RootGroup), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0755), 0);

    const QString path = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    const QByteArray former = "[s]\r\nk=old\r\nj=kept\r\n";
    writeBytes(path, former);
    const QByteArray file = QFile::encodeName(path);
    ASSERT_EQ(::chown(file.constData(), c.owner, c.group), 0);
    ASSERT_EQ(::chmod(file.constData(), c.mode), 0);

    const QString value = c.fileSizeLimit > 0 ? QString(200, u'n') : QStringLiteral("new");
    ASSERT_TRUE(writeAsPlayer(c, path, value));

    EXPECT_EQ(readBytes(path), c.updated ? withProfileValue(former, QStringLiteral("s"), QStringLiteral("k"), value) : former);
    struct stat after {};
    ASSERT_EQ(::stat(file.constData(), &after), 0);
    EXPECT_EQ(after.st_uid, c.owner);
    EXPECT_EQ(after.st_gid, c.group);
    EXPECT_EQ(after.st_mode & 07777, c.mode);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"VKKolibrix.vkx"});
}

INSTANTIATE_TEST_SUITE_P(Cases, PlayerWriteTest, ::testing::Values(
    PlayerWrite{"the players file in a folder the player may not write", false, Nobody, NoGroup, 0644, false, 0, true},
    PlayerWrite{"a file of another owner shared by a group", true, Root, Users, 0664, true, 0, true},
    PlayerWrite{"the players file shared with a group", true, Nobody, Users, 0660, true, 0, true},
    PlayerWrite{"the players file with its own permissions", true, Nobody, NoGroup, 0600, false, 0, true},
    PlayerWrite{"a file the player may not write", true, Root, RootGroup, 0644, false, 0, false},
    PlayerWrite{"a write in place that runs out of room", false, Nobody, NoGroup, 0644, false, 64, false},
    PlayerWrite{"a write beside the file that runs out of room", true, Nobody, NoGroup, 0644, false, 64, false}),
    [](const auto& info) {
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

} // namespace
