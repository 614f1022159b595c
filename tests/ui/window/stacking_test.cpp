#include "testwindow.h"
#include <gtest/gtest.h>

namespace {

bool reaches(QWidget* target) { return target->isVisible() && widgetUnderPointer(target) == target; }
bool coveredBy(QWidget* target, QWidget* panel)
{
    QWidget* hit = widgetUnderPointer(target);
    return hit == panel || panel->isAncestorOf(hit);
}

TEST(Stacking, TheIntroPanelCoversEverything)
{
    TestWindow w;
    for (QWidget* beneath : std::initializer_list<QWidget*>{w.ui.Image22, w.ui.Image23, w.ui.Label12, w.ui.Titel1, w.ui.Label1})
        EXPECT_TRUE(coveredBy(beneath, w.ui.Frame7)) << beneath->objectName().toStdString();
}

TEST(Stacking, TheWelcomePanelCoversThePlayScreenButNotTheMenu)
{
    TestWindow w;
    w.ui.Frame7->hide();
    EXPECT_TRUE(coveredBy(w.ui.Label1, w.ui.Frame2)); // shown, but beneath the panel
    for (QWidget* button : std::initializer_list<QWidget*>{w.ui.Image22, w.ui.Image23, w.ui.Image25, w.ui.Image26, w.ui.Image34})
        EXPECT_TRUE(reaches(button)) << button->objectName().toStdString();
    QWidget* title = nullptr;
    for (Image* t : w.ui.titlePictures())
        if (t->isVisible())
            title = t;
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(reaches(title));
}

TEST(Stacking, AnOpenPanelCoversTheMenuRow)
{
    TestWindow w;
    w.ui.Frame7->hide();
    ASSERT_TRUE(clickLikePlayer(w.ui.Image25));
    EXPECT_TRUE(coveredBy(w.ui.Image22, w.ui.Frame5));
    EXPECT_TRUE(coveredBy(w.ui.Image23, w.ui.Frame5));
    EXPECT_TRUE(reaches(w.ui.Image31));
}

TEST(Stacking, PanelsLieInTheirOrderAboveTheTimeBar)
{
    TestWindow w;
    Elements& ui = w.ui;
    for (Frame* panel : {ui.Frame2, ui.Frame3, ui.Frame4, ui.Frame5, ui.Frame6, ui.Frame7, ui.Frame8}) {
        panel->Move(0, 1680);
        panel->show();
    }
    ui.Picture1->show();
    ui.Picture2->show();
    // From the top down: each hidden in turn uncovers the next.
    for (Frame* panel : {ui.Frame8, ui.Frame7, ui.Frame6, ui.Frame5, ui.Frame4, ui.Frame3, ui.Frame2}) {
        EXPECT_TRUE(coveredBy(ui.Picture1, panel)) << panel->objectName().toStdString();
        panel->hide();
    }
    EXPECT_TRUE(reaches(ui.Picture1));
    // The coloured back shows round the face, and lies beneath it.
    EXPECT_TRUE(coveredBy(ui.Picture2, ui.Picture1));
}

TEST(Stacking, PicturesAndTheTextBoxLieAboveTheLabelsOfTheirPanel)
{
    TestWindow w;
    w.ui.Frame7->hide();
    ASSERT_TRUE(clickLikePlayer(w.ui.Image22));
    EXPECT_TRUE(reaches(w.ui.Text8));
    EXPECT_TRUE(reaches(w.ui.Check1));
    EXPECT_TRUE(reaches(w.ui.Image24));
}

} // namespace
