// The intro on Timer4: four pictures, three dissolves, the panel gone at 14 - with the seconds
// stepped directly, and seconds that come while a dissolve runs.
#include "intro.h"
#include "artwork.h"
#include "fullscreen.h"
#include "dissolved.h"
#include "testwindow.h"
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class IntroTest : public ::testing::Test {
protected:
    TestWindow w;
    Elements& ui = w.ui;
    Intro& intro = w.window->intro();

    std::array<PictureBox*, 4> pictures() const { return {ui.intro.logo, ui.intro.presents, ui.intro.slogan, ui.intro.gameTitle}; }
    // Which of Picture3 .. Picture6 the intro panel shows, as 3 .. 6 (0 for none, -1 for several).
    int shownPicture() const
    {
        int shown = 0;
        for (int i = 0; i < 4; ++i)
            if (pictures()[std::size_t(i)]->isVisibleTo(ui.intro.panel))
                shown = shown ? -1 : i + 3;
        return shown;
    }
    void stepTo(int second)
    {
        while (intro.second() < second)
            intro.step();
    }
    // Lets the event loop run until no dissolve runs any more.
    void letDissolvesEnd() { ASSERT_TRUE(QTest::qWaitFor([this] { return !intro.isDissolving(); }, 10000)); }
};

TEST_F(IntroTest, ShowsFourPicturesAndDissolvesTheFirstThreeOnTheirSteps)
{
    struct Expected { int step, shown; bool panel; };
    const Expected steps[] = {{1, 3, true}, {2, 3, true}, {3, 3, true}, {4, 4, true}, {5, 4, true},
                              {6, 4, true}, {7, 5, true}, {8, 5, true}, {9, 5, true}, {10, 6, true},
                              {11, 6, true}, {12, 6, true}, {13, 6, true}, {14, 6, false}};
    EXPECT_EQ(shownPicture(), 3);
    EXPECT_FALSE(dissolved(ui.intro.logo));
    for (const Expected& e : steps) {
        if (e.step == 14)
            ui.timers.intro->start(); // the window stops it for the test; step 14 must stop it
        intro.step();
        letDissolvesEnd();
        ASSERT_EQ(intro.second(), e.step);
        EXPECT_EQ(shownPicture(), e.shown) << "step " << e.step;
        EXPECT_EQ(ui.intro.panel->isVisible(), e.panel) << "step " << e.step;
        // A picture is dissolved on the step that hides it, and only then.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(dissolved(pictures()[std::size_t(i)]), e.step >= 4 + 3 * i) << "step " << e.step << " picture " << i + 3;
    }
    EXPECT_FALSE(ui.timers.intro->isActive());
    EXPECT_FALSE(dissolved(ui.intro.gameTitle)); // the title goes with the panel, whole
}

// A picture the intro has dissolved is not shown again in the intro: its painted copy is let go.
TEST_F(IntroTest, EachPictureIsLetGoOnceItHasGone)
{
    const auto paintedCopy = [](const PictureBox* pic) { return Artwork::pixmap(pic->picture(), pic->size()).cacheKey(); };
    std::array<qint64, 4> before{};
    for (std::size_t i = 0; i < 4; ++i)
        before[i] = paintedCopy(pictures()[i]);
    stepTo(4);
    letDissolvesEnd();
    EXPECT_NE(paintedCopy(ui.intro.logo), before[0]);
    EXPECT_EQ(paintedCopy(ui.intro.presents), before[1]);
    before[0] = paintedCopy(ui.intro.logo);
    stepTo(13);
    letDissolvesEnd();
    EXPECT_EQ(paintedCopy(ui.intro.gameTitle), before[3]);
    stepTo(14);
    EXPECT_NE(paintedCopy(ui.intro.slogan), before[2]);
    EXPECT_NE(paintedCopy(ui.intro.gameTitle), before[3]);
}

TEST_F(IntroTest, TheWelcomeScreenIsUncoveredAtStepFourteen)
{
    stepTo(13);
    letDissolvesEnd();
    EXPECT_NE(widgetUnderPointer(ui.welcome.startButton), ui.welcome.startButton);
    intro.step();
    EXPECT_EQ(widgetUnderPointer(ui.welcome.startButton), ui.welcome.startButton);
    EXPECT_TRUE(ui.play.categoryPanel->isVisible());
}

// A dissolve that lasts past the next step: that step waits until the running dissolve has
// ended, so the player sees every picture dissolve completely, one after the other.
TEST_F(IntroTest, AStepThatComesDueDuringADissolveWaitsForItsEnd)
{
    stepTo(4);
    ASSERT_TRUE(intro.isDissolving());
    stepTo(7); // three seconds pass while the logo dissolves
    EXPECT_EQ(shownPicture(), 3);
    EXPECT_FALSE(dissolved(ui.intro.logo));
    EXPECT_FALSE(dissolved(ui.intro.presents)); // "präsentiert" has not started
    EXPECT_EQ(ui.intro.logo->foreColor(), ui.intro.logo->backColor());

    letDissolvesEnd();
    EXPECT_EQ(intro.second(), 7);
    EXPECT_TRUE(dissolved(ui.intro.logo));
    EXPECT_TRUE(dissolved(ui.intro.presents));
    EXPECT_EQ(shownPicture(), 5);
    EXPECT_TRUE(ui.intro.panel->isVisible());
}

TEST_F(IntroTest, ThePanelGoesOnlyWhenNoDissolveRunsOnIt)
{
    stepTo(9);
    letDissolvesEnd();
    intro.step(); // second 10: the slogan dissolves
    ui.timers.intro->start();
    stepTo(15);
    EXPECT_TRUE(ui.intro.panel->isVisible());
    EXPECT_TRUE(ui.timers.intro->isActive());
    EXPECT_EQ(shownPicture(), 5);

    letDissolvesEnd();
    EXPECT_TRUE(dissolved(ui.intro.slogan));
    EXPECT_EQ(shownPicture(), 6);
    EXPECT_FALSE(ui.intro.panel->isVisible());
    EXPECT_FALSE(ui.timers.intro->isActive());
}

// F8 while a picture dissolves: the window switches at once and the dissolve goes on to its end
// at the new size.
TEST_F(IntroTest, F8DuringADissolveSwitchesAndTheDissolveGoesOn)
{
    stepTo(4);
    ASSERT_TRUE(intro.isDissolving());
    QTest::keyClick(w.window.get(), Qt::Key_F8);
    EXPECT_EQ(w.window->fullScreen().mode(), 1);
    EXPECT_TRUE(intro.isDissolving());
    EXPECT_FALSE(dissolved(ui.intro.logo));
    letDissolvesEnd();
    EXPECT_TRUE(dissolved(ui.intro.logo));
    EXPECT_EQ(shownPicture(), 4);
    EXPECT_EQ(w.window->size(), w.window->screen()->geometry().size());
}

// The worst case: every step comes due during the logo's dissolve. They still run in their
// order, each after the one before.
TEST_F(IntroTest, StepsThatPileUpRunInTheirOrder)
{
    stepTo(4);
    stepTo(14);
    EXPECT_TRUE(ui.intro.panel->isVisible());
    // What the player sees meanwhile: each picture in turn on the panel, then the panel gone.
    std::vector<std::pair<int, bool>> seen{{shownPicture(), true}};
    const auto lookNow = [&] {
        const std::pair<int, bool> now{shownPicture(), ui.intro.panel->isVisible()};
        if (now != seen.back())
            seen.push_back(now);
    };
    QTimer look;
    look.setInterval(1);
    QObject::connect(&look, &QTimer::timeout, lookNow);
    look.start();
    letDissolvesEnd();
    look.stop();
    lookNow();
    EXPECT_EQ(seen, (std::vector<std::pair<int, bool>>{{3, true}, {4, true}, {5, true}, {6, false}}));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(dissolved(pictures()[std::size_t(i)])) << i + 3;
    EXPECT_FALSE(dissolved(ui.intro.gameTitle));
    EXPECT_EQ(shownPicture(), 6);
    EXPECT_FALSE(ui.intro.panel->isVisible());
    EXPECT_EQ(intro.second(), 14);
}

} // namespace
