// The cue player the game starts with: the sound module, and Qt Multimedia with it, comes in
// after the first frame, and a module that is missing or broken leaves the game silent, never
// stuck. This program links no Qt Multimedia, as the game does not.
#include "deferredcuestesting.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

namespace {

// Follows the deferred cue player from state to state and reads the process's own memory map to
// see whether a library has been loaded. The first cue moves the player from Idle to
// WaitingForFrame, or straight to Loading if a window is already showing; it then ends as Ready
// with a player or as Silent without one. Tests supply the frame with showWindow and wait for
// either end with settles. The last group puts something unusable in the module's place and
// expects silence.
bool mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST_F(DeferredCuesTest, QtMultimediaComesOnlyAfterTheFirstFrame)
{
    if (mapped("libQt6Multimedia"))
        GTEST_SKIP() << "an earlier test of this process loaded it; ctest runs each test alone";
    DeferredCues cues({BuildFolder}, {BuildFolder});
    EXPECT_EQ(cues.state(), DeferredCues::State::Idle) << "nothing is loaded before a cue is wanted";
    cues.playCue(Cue::Intro);
    EXPECT_EQ(cues.state(), DeferredCues::State::WaitingForFrame);
    // Waiting runs the event loop, so a load that was merely queued would get its chance here and
    // be noticed.
    QTest::qWait(100);
    EXPECT_EQ(cues.state(), DeferredCues::State::WaitingForFrame) << "no window has shown a frame yet";
    EXPECT_FALSE(mapped("libQt6Multimedia"));
    EXPECT_EQ(cues.player(), nullptr);

    ASSERT_NO_FATAL_FAILURE(showWindow());
    // Together with the 100 ms above this stays far below 1.5 s, so leaving the waiting state
    // points to the frame. The next check only rules out waiting, because the load may be under
    // way or already finished.
    QTest::qWait(50);
    EXPECT_NE(cues.state(), DeferredCues::State::WaitingForFrame) << "the frame, not the 1.5 s without one, sets it going";
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Ready);
    EXPECT_NE(cues.player(), nullptr);
    EXPECT_TRUE(mapped("libQt6Multimedia"));
    EXPECT_TRUE(mapped("kolibrix-sound.so"));
}

TEST_F(DeferredCuesTest, AWindowAlreadyShownLetsTheModuleComeAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(showWindow());
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Finish);
    // Read right after the call, with no event loop in between: loading has to begin inside
    // playCue itself.
    EXPECT_EQ(cues.state(), DeferredCues::State::Loading);
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Ready);
}

TEST_F(DeferredCuesTest, WithoutAnyWindowTheModuleStillComes)
{
    DeferredCues cues({BuildFolder}, {BuildFolder});
    cues.playCue(Cue::Intro);
    // No frame will ever come, so this passes only through the time limit on waiting for one,
    // which lies well within the ten seconds settles allows.
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Ready);
}

TEST_F(DeferredCuesTest, GoingWhileTheModuleLoadsWaitsForIt)
{
    // The window comes first so that the cue goes straight to Loading and the player is destroyed
    // in the middle of it.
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
    // A plain function pointer: the lambdas in the table must not capture anything. Each receives
    // the full path the module would have.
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
    // The file name must be the one the player looks for; under another name every case would turn
    // into "missing".
    ASSERT_NO_FATAL_FAILURE(GetParam().place(folder.filePath(QStringLiteral("kolibrix-sound.so"))));
    // Cue folders first, module folders second. The cues are all there, so only the module can be
    // the reason for silence.
    DeferredCues cues({BuildFolder}, {folder.path()});
    cues.playCue(Cue::Intro);
    ASSERT_NO_FATAL_FAILURE(showWindow());
    ASSERT_TRUE(settles(cues));
    EXPECT_EQ(cues.state(), DeferredCues::State::Silent);
    EXPECT_EQ(cues.player(), nullptr);
    // Checked at once, without waiting: a new attempt would show as a state other than Silent.
    cues.playCue(Cue::Right);
    EXPECT_EQ(cues.state(), DeferredCues::State::Silent) << "no second try on every cue";
}

INSTANTIATE_TEST_SUITE_P(Modules, BrokenModuleTest, ::testing::ValuesIn(BrokenModules),
                         [](const auto& info) {
                             // Test names may not contain spaces, so "not a library" becomes
                             // "not_a_library".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

}
