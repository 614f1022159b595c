// "Ende": the farewell panel, the dissolve of the logo on the first tick of Timer5, the end.
#include "farewell.h"
#include "testwindow.h"
#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

bool dissolved(const PictureBox* pic)
{
    const QImage image = pic->rendered();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != pic->BackColor())
                return false;
    return true;
}

class FarewellTest : public ::testing::Test {
protected:
    FarewellTest()
    {
        ui.Timer4->stop();
        ui.Frame7->hide(); // the intro is over
    }
    TestWindow w;
    Elements& ui = w.ui;
    int ended = 0;
    Farewell farewell{ui, w.fakes.screenSaver, w.random, [this] { ++ended; }};
};

TEST_F(FarewellTest, EndeShowsThePanelOverTheMenuAndStartsTimer5)
{
    ui.Image38->show(); // a winner's rosette from the last game
    ASSERT_TRUE(clickLikePlayer(ui.Image23)); // the window's own farewell takes the click
    const bool timer5Started = ui.Timer5->isActive();
    ui.Timer5->stop(); // no tick may end this test's program

    EXPECT_TRUE(timer5Started);
    EXPECT_EQ(w.fakes.screenSaver.calls, std::vector<bool>{false});
    EXPECT_FALSE(ui.Image38->isVisible());
    EXPECT_EQ(QPointF(ui.Frame8->Left(), ui.Frame8->Top()), QPointF(0, 1680));
    EXPECT_TRUE(ui.Frame8->isVisible());
    EXPECT_EQ(ui.Timer5->interval(), 2000);
    EXPECT_FALSE(clickLikePlayer(ui.Image23)); // the panel covers the menu row
    EXPECT_FALSE(dissolved(ui.Picture7));
    EXPECT_EQ(w.window->farewell().FarewellStep(), 0);
    EXPECT_TRUE(w.window->isVisible());
}

TEST_F(FarewellTest, FirstTickDissolvesTheLogoThenEndsTheProgramLaterTicksDoNothing)
{
    farewell.ExitClicked();
    ui.Timer5->stop(); // its ticks are called here
    int endedDuringDissolve = -1;
    QTimer::singleShot(0, [&] {
        farewell.FarewellTick(); // Timer5 ticks on while the logo dissolves
        farewell.FarewellTick();
        endedDuringDissolve = ended;
        EXPECT_FALSE(dissolved(ui.Picture7));
    });
    farewell.FarewellTick();

    EXPECT_EQ(endedDuringDissolve, 0);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(dissolved(ui.Picture7));
    EXPECT_EQ(farewell.FarewellStep(), 3);

    farewell.FarewellTick();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(farewell.FarewellStep(), 4);
}

// The window's own farewell ends the event loop with status 0, with every timer stopped and the
// window gone, so that no other handler runs before the program returns.
TEST(FarewellOfTheWindow, EndsTheEventLoopWithStatusZero)
{
    TestWindow w;
    w.ui.Frame7->hide();
    QTimer::singleShot(0, [&w] {
        w.window->farewell().ExitClicked();
        w.window->farewell().FarewellTick();
    });
    QTimer safety; // ends a loop that the farewell failed to end, with a status the test rejects
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    safety.start(60000);
    const int status = QApplication::exec();

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(dissolved(w.ui.Picture7));
    EXPECT_FALSE(w.window->isVisible());
    for (QTimer* t : {w.ui.Timer1, w.ui.Timer2, w.ui.Timer3, w.ui.Timer4, w.ui.Timer5})
        EXPECT_FALSE(t->isActive()) << t->objectName().toStdString();
    EXPECT_TRUE(w.fakes.screenSaver.calls == std::vector<bool>{false});
}

} // namespace
