#include "fullscreen.h"
#include "testwindow.h"
#include <QKeyEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct FullScreenTest : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    QRect screen() const { return w.window->screen()->geometry(); }
    void expectFullScreen()
    {
        EXPECT_EQ(w.window->fullScreen().mode(), 1);
        EXPECT_EQ(w.window->size(), screen().size());
        EXPECT_TRUE(w.window->isVisible());
        // The stage sits in the middle, on black, enlarged (the screen sizes of the scale's own
        // tests check by how much).
        const QRect stage = ui.stage->geometry();
        EXPECT_LE(std::abs(stage.center().x() - w.window->rect().center().x()), 1);
        EXPECT_LE(std::abs(stage.center().y() - w.window->rect().center().y()), 1);
        EXPECT_GT(stage.width(), 625);
        EXPECT_GT(stage.height(), 449);
    }
    void expectWindowMode()
    {
        EXPECT_EQ(w.window->fullScreen().mode(), 0);
        EXPECT_EQ(w.window->size(), QSize(634, 459));
        EXPECT_TRUE(w.window->isVisible());
        EXPECT_EQ(QPointF(ui.stage->twipsLeft(), ui.stage->twipsTop()), QPointF(0, 0));
        EXPECT_LE(std::abs(w.window->geometry().center().x() - screen().center().x()), 1);
        EXPECT_LE(std::abs(w.window->geometry().center().y() - screen().center().y()), 1);
    }
};

TEST_F(FullScreenTest, F8SwitchesThereAndBackWithAnyModifier)
{
    for (Qt::KeyboardModifiers mod : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier),
                                      Qt::KeyboardModifiers(Qt::ControlModifier), Qt::KeyboardModifiers(Qt::AltModifier)}) {
        QTest::keyClick(w.window.get(), Qt::Key_F8, mod);
        expectFullScreen();
        QTest::keyClick(w.window.get(), Qt::Key_F8, mod);
        expectWindowMode();
    }
}

TEST_F(FullScreenTest, TheWindowSeesF8BeforeTheFocusedNameBox)
{
    ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ui.newGame.nameBox->setFocus();
    QTest::keyClick(ui.newGame.nameBox, Qt::Key_F8);
    EXPECT_EQ(w.window->fullScreen().mode(), 1);
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("No Name")); // F8 types no character
}

// A second F8 that was waiting when the window switched comes before the switch's last step,
// which waits for the window system. It sees the mode as it stands and switches back; the first
// switch's last step then leaves the geometry of the second alone.
TEST_F(FullScreenTest, ASecondF8BeforeTheSwitchHasSettledSeesTheModeAsItStands)
{
    QCoreApplication::postEvent(w.window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier));
    w.window->fullScreen().toggle();
    EXPECT_EQ(w.window->fullScreen().mode(), 1);
    QTest::qWait(50);
    expectWindowMode();

    QTest::keyClick(w.window.get(), Qt::Key_F8);
    QTest::qWait(50);
    QCoreApplication::postEvent(w.window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_F8, Qt::NoModifier));
    w.window->fullScreen().toggle();
    EXPECT_EQ(w.window->fullScreen().mode(), 0);
    QTest::qWait(50);
    expectFullScreen();
}

TEST_F(FullScreenTest, TheQuestionClockGoesOnThroughTheSwitch)
{
    ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.okButton));
    w.window->game().transitionTick();
    ASSERT_TRUE(w.window->game().questionOpen());
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    EXPECT_TRUE(ui.timers.clock->isActive());
    EXPECT_TRUE(w.window->game().questionOpen());
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    expectWindowMode();
}

} // namespace
