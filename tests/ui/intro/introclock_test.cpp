// The intro on its real timer, with a display so slow that the logo's dissolve runs past the
// next step: the steps still come at their second of the intro, and the one due during the
// dissolve waits for its end.
#include "intro.h"
#include "dissolved.h"
#include "testwindow.h"
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

TEST(IntroOnItsClock, StepsComeAtTheirSecondWhileASlowDissolveRuns)
{
    TestWindow w;
    Elements& ui = w.ui;
    Intro& intro = w.window->intro();
    constexpr qint64 SlowUntil = 9000; // ms of the intro: the logo's dissolve lasts at least until then

    QElapsedTimer sinceStart;
    // The slow display: while the logo dissolves, every repaint of it takes half a second.
    struct SlowDisplay : QObject {
        std::function<bool()> slow;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && slow())
                QThread::msleep(500);
            return false;
        }
    } slowDisplay;
    slowDisplay.slow = [&] {
        const bool logoDissolving = intro.second() >= 4 && !ui.intro.presents->isVisibleTo(ui.intro.panel);
        return logoDissolving && sinceStart.elapsed() < SlowUntil;
    };
    ui.intro.logo->installEventFilter(&slowDisplay);
    // When the player sees each picture come, and the panel go (ms of the intro).
    qint64 shown4 = -1, shown5 = -1, shown6 = -1, panelGone = -1;
    int stepWhenGone = -1;
    QTimer watch;
    watch.setInterval(5);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const qint64 now = sinceStart.elapsed();
        auto seen = [now](qint64& at, bool holds) {
            if (at < 0 && holds)
                at = now;
        };
        seen(shown4, ui.intro.presents->isVisibleTo(ui.intro.panel));
        seen(shown5, ui.intro.slogan->isVisibleTo(ui.intro.panel));
        seen(shown6, ui.intro.gameTitle->isVisibleTo(ui.intro.panel));
        if (panelGone < 0 && !ui.intro.panel->isVisible())
            stepWhenGone = intro.second();
        seen(panelGone, !ui.intro.panel->isVisible());
    });

    sinceStart.start();
    intro.start();
    watch.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return panelGone >= 0; }, 30000));
    std::cout << "logo dissolved by " << shown4 << " ms, \"präsentiert\" by " << shown5 << " ms, slogan by "
              << shown6 << " ms, panel gone at " << panelGone << " ms\n";

    EXPECT_GE(shown4, SlowUntil) << "the logo's dissolve ran past step 7";
    // Step 7 came due during that dissolve and ran right after it, not three ticks later.
    EXPECT_LT(shown5, 10800);
    EXPECT_LT(shown6, 12000);
    // The panel goes at the 14th second of the intro.
    EXPECT_GE(panelGone, 13500);
    EXPECT_LT(panelGone, 15500);
    EXPECT_EQ(stepWhenGone, 14);
    EXPECT_FALSE(ui.timers.intro->isActive());
    for (PictureBox* pic : {ui.intro.logo, ui.intro.presents, ui.intro.slogan})
        EXPECT_TRUE(dissolved(pic)) << pic->objectName().toStdString();
    EXPECT_FALSE(dissolved(ui.intro.gameTitle));
}

} // namespace
