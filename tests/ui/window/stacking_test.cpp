/*
 * Checks which widget lies on top where panels, buttons and pictures of the window overlap. Two
 * predicates turn the widget found by widgetUnderPointer into a yes or no, and the tests first
 * close the intro, click a button or move panels to set up the overlap they ask about. Each test
 * builds its own TestWindow, so no state carries over.
 */
#include "testwindow.h"
#include <gtest/gtest.h>

namespace {

bool reaches(QWidget* target) { return target->isVisible() && widgetUnderPointer(target) == target; }
// The target's own visibility is not examined: a hidden target passes as well if the panel is hit
// in its place.
bool coveredBy(QWidget* target, QWidget* panel)
{
    QWidget* hit = widgetUnderPointer(target);
    return hit == panel || panel->isAncestorOf(hit);
}

TEST(Stacking, TheIntroPanelCoversEverything)
{
    TestWindow w;
    for (QWidget* beneath : std::initializer_list<QWidget*>{w.ui.welcome.startButton, w.ui.welcome.endButton, w.ui.welcome.greeting, w.ui.welcome.titles[0], w.ui.play.questionText})
        EXPECT_TRUE(coveredBy(beneath, w.ui.intro.panel)) << beneath->objectName().toStdString();
}

TEST(Stacking, TheWelcomePanelCoversThePlayScreenButNotTheMenu)
{
    TestWindow w;
    w.ui.screens->close(Screen::Intro);
    EXPECT_TRUE(coveredBy(w.ui.play.questionText, w.ui.play.categoryPanel)); // shown, but beneath the panel
    for (QWidget* button : std::initializer_list<QWidget*>{w.ui.welcome.startButton, w.ui.welcome.endButton, w.ui.welcome.rulesButton, w.ui.welcome.highscoreButton, w.ui.welcome.infoButton})
        EXPECT_TRUE(reaches(button)) << button->objectName().toStdString();
    QWidget* title = nullptr;
    for (Image* t : w.ui.welcome.titles)
        if (t->isVisible())
            title = t;
    // The null check must stop the test here, because reaches() dereferences its target.
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(reaches(title));
}

TEST(Stacking, AnOpenPanelCoversTheMenuRow)
{
    TestWindow w;
    w.ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(w.ui.welcome.rulesButton));
    EXPECT_TRUE(coveredBy(w.ui.welcome.startButton, w.ui.rules.panel));
    EXPECT_TRUE(coveredBy(w.ui.welcome.endButton, w.ui.rules.panel));
    EXPECT_TRUE(reaches(w.ui.rules.backButton));
}

TEST(Stacking, PanelsLieInTheirOrderAboveTheTimeBar)
{
    TestWindow w;
    Elements& ui = w.ui;
    // With the panels on one spot, only the stacking order decides which is hit; show() does not
    // raise a child widget.
    for (Frame* panel : {ui.play.categoryPanel, ui.newGame.panel, ui.highscore.panel, ui.rules.panel, ui.info.panel, ui.intro.panel, ui.farewell.panel}) {
        panel->moveTwips(0, 1680);
        panel->show();
    }
    ui.play.timeBar->show();
    ui.play.timeBarBack->show();
    // From the top down: each hidden in turn uncovers the next.
    for (Frame* panel : {ui.farewell.panel, ui.intro.panel, ui.info.panel, ui.rules.panel, ui.highscore.panel, ui.newGame.panel, ui.play.categoryPanel}) {
        // A swapped pair fails here: with info above intro, the second round would hit info.
        EXPECT_TRUE(coveredBy(ui.play.timeBar, panel)) << panel->objectName().toStdString();
        panel->hide();
    }
    EXPECT_TRUE(reaches(ui.play.timeBar));
    // The coloured back shows round the face, and lies beneath it.
    EXPECT_TRUE(coveredBy(ui.play.timeBarBack, ui.play.timeBar));
}

TEST(Stacking, PicturesAndTheTextBoxLieAboveTheLabelsOfTheirPanel)
{
    TestWindow w;
    w.ui.screens->close(Screen::Intro);
    ASSERT_TRUE(clickLikePlayer(w.ui.welcome.startButton));
    EXPECT_TRUE(reaches(w.ui.newGame.nameBox));
    EXPECT_TRUE(reaches(w.ui.newGame.soundBox));
    EXPECT_TRUE(reaches(w.ui.newGame.okButton));
}

} // namespace
