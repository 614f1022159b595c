// The window in window mode on a desktop with a panel: start-up and the return from full screen
// put it on the same centre, that of the work area the panel leaves free.
#include "fullscreen.h"
#include "testwindow.h"
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// 1280 x 1024 pixels less a panel of 64 at the bottom (see workareamain.cpp).
const QRect WorkArea(0, 0, 1280, 960);

bool near(QPoint a, QPoint b) { return std::abs(a.x() - b.x()) <= 1 && std::abs(a.y() - b.y()) <= 1; }

void PrintTo(QPoint p, std::ostream* os) { *os << '(' << p.x() << ", " << p.y() << ')'; }

TEST(WorkArea, StartUpAndTheReturnFromFullScreenShareItsCentre)
{
    TestWindow w;
    ASSERT_EQ(w.window->screen()->availableGeometry(), WorkArea) << "the desktop announces its panel";
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.window.get()));
    const QPoint atStart = w.window->geometry().center();
    EXPECT_TRUE(near(atStart, WorkArea.center())) << ::testing::PrintToString(atStart);

    QTest::keyClick(w.window.get(), Qt::Key_F8);
    ASSERT_EQ(w.window->fullScreen().mode(), 1);
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    ASSERT_EQ(w.window->fullScreen().mode(), 0);
    QTest::qWait(100);
    const QPoint afterFullScreen = w.window->geometry().center();
    EXPECT_TRUE(near(afterFullScreen, WorkArea.center())) << ::testing::PrintToString(afterFullScreen);
    EXPECT_EQ(w.window->size(), QSize(634, 459));
}

} // namespace
