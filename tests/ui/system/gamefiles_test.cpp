// Where the game finds the files it brings: beside the program first, then the data folder of an
// installed game; the cue player and the help link take them from there.
#include "desktoplinks.h"
#include "gamefiles.h"
#include "soundcues.h"
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Checks on a throwaway installation which folder the game's files are taken from. The fixture
// builds a new temporary tree for every test, with a program folder and a data folder; the tests
// fill one, both or neither, then pass the folder list made from the program folder to the file
// lookup, the cue player or the link opener and compare the path that comes out. For the help
// link, the catcher takes the place of the desktop's handler for local files and records each URL,
// so the test can compare them in order at the end.
class PageCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

// An installation laid out as the game installs: the program in games/, its files in share/kolibrix/.
class GameFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("games")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/kolibrix")));
    }
    QString programFolder() const { return root.filePath(QStringLiteral("games")); }
    QString dataFolder() const { return root.filePath(QStringLiteral("share/kolibrix")); }
    // QFile::copy does not overwrite, so a cue can be copied into the same folder only once per
    // test.
    static void copyCue(const QString& name, const QString& folder)
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral(KOLIBRIX_CUE_FOLDER "/") + name, folder + QLatin1Char('/') + name));
    }
    // The lookup goes by name, so the same few bytes serve for a cue file and for a help page. The
    // file is closed when the helper returns, before the caller looks for it.
    static void writeFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
    }

    QTemporaryDir root;
};

TEST_F(GameFilesTest, TheProgramsFolderComesBeforeTheInstalledDataFolder)
{
    EXPECT_EQ(gameFileFolders(programFolder()), (QStringList{programFolder(), dataFolder()}));
}

TEST_F(GameFilesTest, TheProgramsFolderComesBeforeTheInstalledModuleFolder)
{
    // Nothing creates lib/kolibrix in this tree, so the list names its folders whether or not they
    // exist.
    EXPECT_EQ(gameModuleFolders(programFolder()), (QStringList{programFolder(), root.filePath(QStringLiteral("lib/kolibrix"))}));
}

TEST_F(GameFilesTest, AFileIsTakenFromTheFirstFolderThatHoldsIt)
{
    // The list is made once, while both folders are still empty. The same list then gives
    // different answers as files appear, because each lookup checks the disk again.
    const QStringList folders = gameFileFolders(programFolder());
    EXPECT_EQ(findGameFile(folders, QStringLiteral("intro.vkx")), QString()) << "in neither folder";
    writeFile(dataFolder() + QStringLiteral("/intro.vkx"));
    EXPECT_EQ(findGameFile(folders, QStringLiteral("intro.vkx")), dataFolder() + QStringLiteral("/intro.vkx"));
    writeFile(programFolder() + QStringLiteral("/intro.vkx"));
    EXPECT_EQ(findGameFile(folders, QStringLiteral("intro.vkx")), programFolder() + QStringLiteral("/intro.vkx"));
    ASSERT_TRUE(QDir(programFolder()).mkdir(QStringLiteral("falsch.vkx")));
    EXPECT_EQ(findGameFile(folders, QStringLiteral("falsch.vkx")), QString()) << "a folder of that name is no file";
}

TEST_F(GameFilesTest, AnInstalledGamePlaysTheCuesOfItsDataFolder)
{
    copyCue(Cue::Right, dataFolder());
    SoundCues cues(gameFileFolders(programFolder()));
    cues.playCue(Cue::Right);
    ASSERT_NE(cues.playing(), nullptr);
    // Only the local path is compared, as the source URL can carry more than the path.
    EXPECT_EQ(cues.playing()->source().toLocalFile(), dataFolder() + QStringLiteral("/richtig.vkx"));
    // No default cue was made, so the player chose the file itself. Nothing here waits for
    // decoding; the test is about the choice of file.
    EXPECT_EQ(cues.defaultCue(), nullptr);
}

TEST_F(GameFilesTest, ACueBesideTheProgramWinsOverTheInstalledOne)
{
    copyCue(Cue::Right, dataFolder());
    copyCue(Cue::Right, programFolder());
    SoundCues cues(gameFileFolders(programFolder()));
    cues.playCue(Cue::Right);
    ASSERT_NE(cues.playing(), nullptr);
    EXPECT_EQ(cues.playing()->source().toLocalFile(), programFolder() + QStringLiteral("/richtig.vkx"));
}

TEST_F(GameFilesTest, ACueInNeitherFolderGivesTheDefaultCue)
{
    SoundCues cues(gameFileFolders(programFolder()));
    cues.playCue(Cue::Finish);
    ASSERT_NE(cues.defaultCue(), nullptr);
    EXPECT_EQ(cues.playing(), cues.defaultCue());
}

// A link without a scheme is the help page that comes with the game, opened as a local file.
TEST_F(GameFilesTest, TheHelpLinkOpensThePageThatCameWithTheGame)
{
    PageCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    // Made before any page exists: the calls below find pages written later, so the folders must
    // be searched at each call and not once in the constructor.
    DesktopLinks links(gameFileFolders(programFolder()));

    EXPECT_LE(links.openUrl(QStringLiteral("hilfe.html")), 32) << "no page anywhere: nothing opens";
    EXPECT_TRUE(catcher.opened.isEmpty());

    writeFile(dataFolder() + QStringLiteral("/hilfe.html"));
    EXPECT_GT(links.openUrl(QStringLiteral("hilfe.html")), 32);
    writeFile(programFolder() + QStringLiteral("/hilfe.html"));
    EXPECT_GT(links.openUrl(QStringLiteral("hilfe.html")), 32);
    // The handler belongs to the whole process, so it is taken out again here. The checks before
    // it are EXPECTs, which do not leave the test early and skip this line.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    EXPECT_EQ(catcher.opened, (QList<QUrl>{QUrl::fromLocalFile(dataFolder() + QStringLiteral("/hilfe.html")),
                                           QUrl::fromLocalFile(programFolder() + QStringLiteral("/hilfe.html"))}));
}

} // namespace

#include "gamefiles_test.moc"
