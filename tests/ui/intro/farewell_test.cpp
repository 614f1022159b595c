// "Ende": the farewell panel, the dissolve of the logo on the first tick of Timer5, the end.
#include "farewell.h"
#include "dissolved.h"
#include "testwindow.h"
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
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
    Farewell farewell{ui, w.fakes.screenSaver, w.random, [this] { ++ended; }};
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
    EXPECT_EQ(w.window->farewell().FarewellStep(), 0);
    EXPECT_TRUE(w.window->isVisible());
}

TEST_F(FarewellTest, FirstTickDissolvesTheLogoThenEndsTheProgramLaterTicksDoNothing)
{
    farewell.ExitClicked();
    ui.timers.farewell->stop(); // its ticks are called here
    int endedDuringDissolve = -1;
    QTimer::singleShot(0, [&] {
        farewell.FarewellTick(); // Timer5 ticks on while the logo dissolves
        farewell.FarewellTick();
        endedDuringDissolve = ended;
        EXPECT_FALSE(dissolved(ui.farewell.logo));
    });
    farewell.FarewellTick();

    EXPECT_EQ(endedDuringDissolve, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dissolved(ui.farewell.logo));
    EXPECT_EQ(farewell.FarewellStep(), 3);

    farewell.FarewellTick();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(farewell.FarewellStep(), 4);
}

// The window's own farewell ends the program at once with status 0: after it no handler runs,
// also none that was running when the farewell came due, and the window is not shown again.
struct EndCase {
    const char* what;
    const char* argument;
    qint64 earliestMs; // the panel shows for two seconds first
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.what; }

class FarewellEndsTheProgram : public ::testing::TestWithParam<EndCase> {};

TEST_P(FarewellEndsTheProgram, AtOnceWithStatusZero)
{
    QTemporaryDir temporary; // what the ended program leaves in its temporary folder goes with it
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temporary.path());
    game.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    game.start(QStringLiteral(FAREWELL_PROBE), {QString::fromLatin1(GetParam().argument)});
    ASSERT_TRUE(game.waitForFinished(60000));
    EXPECT_GE(clock.elapsed(), GetParam().earliestMs);
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    EXPECT_EQ(game.readAllStandardOutput(), QByteArray("ende\n")) << "nothing after the end";
}

INSTANTIATE_TEST_SUITE_P(Cases, FarewellEndsTheProgram, ::testing::Values(
    EndCase{"on_Timer5", "", 2000},
    EndCase{"while_F8_switches", "f8", 0}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
