// The cue player the game starts with: the sound module comes in after the first frame, and a
// module that is missing or broken leaves the game silent, never stuck.
#include "cuetesting.h"
#include "deferredcues.h"
#include "soundcues.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>

namespace {

const QString BuildFolder = QStringLiteral(KOLIBRIX_CUE_FOLDER);

bool settles(const DeferredCues& cues)
{
    return QTest::qWaitFor([&cues] {
        return cues.state() == DeferredCues::State::Ready || cues.state() == DeferredCues::State::Silent;
    }, 10000);
}

// The real player, made by the module that the build lays beside the program.
const SoundCues* realPlayer(const DeferredCues& cues)
{
    return dynamic_cast<const SoundCues*>(cues.player());
}

QString sourceOf(const QSoundEffect* effect)
{
    return effect ? QFileInfo(effect->source().toLocalFile()).fileName() : QString();
}

class DeferredCuesTest : public ::testing::Test {
protected:
    void showWindow()
    {
        window = std::make_unique<QWindow>();
        window->resize(200, 100);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    std::unique_ptr<QWindow> window;
};

TEST_F(DeferredCuesTest, TheModuleComesInAfterTheFirstFrameAndPlaysTheCueThatWaited)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    EXPECT_EQ(cues.state(), DeferredCues::State::Idle) << "nothing is loaded before a cue is wanted";
    cues.playCue(Cue::Intro);
    EXPECT_EQ(cues.state(), DeferredCues::State::WaitingForFrame);
    EXPECT_EQ(cues.player(), nullptr);
    QTest::qWait(100);
    EXPECT_EQ(cues.state(), DeferredCues::State::WaitingForFrame) << "no window has shown a frame yet";

    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    ASSERT_EQ(cues.state(), DeferredCues::State::Ready);
    const SoundCues* player = realPlayer(cues);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(sourceOf(player->playing()), Cue::Intro);
    ASSERT_TRUE(finishedLoading(player->playing()));
    EXPECT_EQ(player->playing()->status(), QSoundEffect::Ready);

    cues.playCue(Cue::Right);
    EXPECT_EQ(sourceOf(player->playing()), Cue::Right) << "from now on every cue goes to the module's player";
}

TEST_F(DeferredCuesTest, OnlyTheLastCueWantedBeforeTheFrameIsPlayed)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Intro);
    cues.playCue(Cue::Wrong);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    ASSERT_NE(realPlayer(cues), nullptr);
    EXPECT_EQ(sourceOf(realPlayer(cues)->playing()), Cue::Wrong);
}

TEST_F(DeferredCuesTest, AWindowAlreadyShownLetsTheModuleComeAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Finish);
    EXPECT_EQ(cues.state(), DeferredCues::State::Loading);
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Ready);
}

TEST_F(DeferredCuesTest, WithoutAnyWindowTheModuleStillComes)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Intro);
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Ready);
}

TEST_F(DeferredCuesTest, GoingWhileTheModuleLoadsWaitsForIt)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    auto cues = std::make_unique<DeferredCues>(QStringList{BuildFolder}, QStringList{BuildFolder});
    cues->playCue(Cue::Intro);
    ASSERT_EQ(cues->state(), DeferredCues::State::Loading);
    cues.reset();
    QTest::qWait(50); // the loading thread's end must find nothing gone
}

// Each puts something in the module's place; the game must stay silent, and the cues return at once.
struct BrokenModule {
    const char* name;
    void (*place)(const QString& path);
};

void PrintTo(const BrokenModule& module, std::ostream* out)
{
    *out << module.name;
}

void putBytes(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, '\x7f'));
}

const BrokenModule BrokenModules[] = {
    {"missing", [](const QString&) {}},
    {"not a library", putBytes},
    {"empty", [](const QString& path) { QFile file(path); ASSERT_TRUE(file.open(QIODevice::WriteOnly)); }},
    {"a folder of that name", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); }},
    {"a library without a player",
     [](const QString& path) { ASSERT_TRUE(QFile::copy(QStringLiteral(MODULE_WITHOUT_PLAYER), path)); }},
};

class BrokenModuleTest : public DeferredCuesTest, public ::testing::WithParamInterface<BrokenModule> {};

TEST_P(BrokenModuleTest, LeavesTheGameSilent)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_NO_FATAL_FAILURE(GetParam().place(folder.filePath(QStringLiteral("kolibrix-sound.so"))));
    DeferredCues cues({BuildFolder}, {folder.path()});
    cues.playCue(Cue::Intro);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Silent);
    EXPECT_EQ(cues.player(), nullptr);
    cues.playCue(Cue::Right);
    EXPECT_EQ(cues.state(), DeferredCues::State::Silent) << "no second try on every cue";
}

INSTANTIATE_TEST_SUITE_P(Modules, BrokenModuleTest, ::testing::ValuesIn(BrokenModules),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}
