// "Ende": the farewell panel, the dissolve of the logo on the first tick of Timer5, the end
// through the event loop with status 0.
#include "farewell.h"
#include "dissolved.h"
#include "testwindow.h"
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class FarewellTest : public ::testing::Test {
protected:
    FarewellTest()
    {
        ui.timers.intro->stop();
        ui.screens->close(Screen::Intro); // the intro is over
    }
    TestWindow w;
    Elements& ui = w.ui;
    int ended = 0;
    bool logoDissolvedAtTheEnd = false;
    Farewell farewell{ui, w.fakes.screenSaver, w.random, [this] {
                          ++ended;
                          logoDissolvedAtTheEnd = dissolved(ui.farewell.logo);
                      }};
};

TEST_F(FarewellTest, EndeShowsThePanelOverTheMenuAndStartsTimer5)
{
    ui.play.rosette->show(); // a winner's rosette from the last game
    ASSERT_TRUE(clickLikePlayer(ui.welcome.endButton)); // the window's own farewell takes the click
    const bool timer5Started = ui.timers.farewell->isActive();
    ui.timers.farewell->stop(); // no tick may end this test's program

    EXPECT_TRUE(timer5Started);
    EXPECT_EQ(w.fakes.screenSaver.calls, std::vector<bool>{false});
    EXPECT_FALSE(ui.play.rosette->isVisible());
    EXPECT_EQ(QPointF(ui.farewell.panel->twipsLeft(), ui.farewell.panel->twipsTop()), QPointF(0, 1680));
    EXPECT_TRUE(ui.farewell.panel->isVisible());
    EXPECT_EQ(ui.timers.farewell->interval(), 2000);
    EXPECT_FALSE(clickLikePlayer(ui.welcome.endButton)); // the panel covers the menu row
    EXPECT_FALSE(dissolved(ui.farewell.logo));
    EXPECT_EQ(w.window->farewell().ticks(), 0);
    EXPECT_TRUE(w.window->isVisible());
}

TEST_F(FarewellTest, FirstTickDissolvesTheLogoThenEndsTheProgramLaterTicksDoNothing)
{
    farewell.begin();
    ui.timers.farewell->stop(); // its ticks are called here
    farewell.tick();
    farewell.tick(); // Timer5 ticks on while the logo dissolves
    farewell.tick();
    EXPECT_EQ(ended, 0);
    EXPECT_FALSE(dissolved(ui.farewell.logo));

    ASSERT_TRUE(QTest::qWaitFor([this] { return ended > 0; }, 10000));
    EXPECT_TRUE(logoDissolvedAtTheEnd);
    EXPECT_EQ(farewell.ticks(), 3);

    farewell.tick();
    QTest::qWait(300); // as long as a dissolve of the logo
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(farewell.ticks(), 4);
}

// The window's own farewell asks the event loop to end with status 0, once the logo has gone:
// QCoreApplication::exec() returns as main()'s does, two seconds after "Ende".
TEST(FarewellOfTheWindow, EndsTheEventLoopWithStatusZeroOnceTheLogoHasGone)
{
    TestWindow w;
    w.ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(w.ui.welcome.endButton));
    QTimer tooLong; // a farewell that never ends fails here instead of hanging
    tooLong.setSingleShot(true);
    QObject::connect(&tooLong, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    tooLong.start(20000);
    QElapsedTimer clock;
    clock.start();
    const int status = QCoreApplication::exec();
    tooLong.stop();

    EXPECT_EQ(status, 0);
    EXPECT_GE(clock.elapsed(), 1900);
    EXPECT_TRUE(dissolved(w.ui.farewell.logo));
    EXPECT_EQ(w.window->farewell().ticks(), 1);
    EXPECT_FALSE(w.ui.timers.farewell->isActive());
}

// The game ending through its farewell in a process of its own: status 0, and the program's
// objects are destroyed on the way out, so the history closes and SQLite folds its write-ahead
// log back into the file. No window shows after the end; F8 during the dissolve still switches.
struct EndCase {
    const char* what;
    const char* argument;
    const char* told; // what the probe says, in order
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

class FarewellEndsTheProgram : public ::testing::TestWithParam<EndCase> {};

TEST_P(FarewellEndsTheProgram, WithStatusZeroAndItsFilesClosed)
{
    QTemporaryDir folder;
    QProcess game;
    QElapsedTimer clock;
    clock.start();
    game.start(QStringLiteral(FAREWELL_PROBE), {folder.path(), QString::fromLatin1(GetParam().argument)});
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_GE(clock.elapsed(), 2000); // the panel shows for two seconds first
    // Whatever is being checked: the checks of thirty costly sets would take many seconds more.
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(game.readAllStandardOutput().toStdString(), std::string(GetParam().told));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("kolibrix-verlauf.sqlite"))));
    EXPECT_EQ(QDir(folder.path()).entryList({QStringLiteral("*-wal"), QStringLiteral("*-shm")}, QDir::Files), QStringList())
        << "the history was not closed";
}

INSTANTIATE_TEST_SUITE_P(Cases, FarewellEndsTheProgram, ::testing::Values(
    EndCase{"on_Timer5", "", "history open\nende\nquit\nreturned\n"},
    EndCase{"F8_during_the_dissolve", "f8", "history open\nende\nshown\nquit\nreturned\n"},
    EndCase{"while_sets_are_checked", "checking", "history open\nchecking\nende\nquit\nreturned\n"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
