// Double-clicks: the second press of a double-click is no second click, wherever it lands.
#include "gameplay.h"
#include <QTest>

namespace {

using DoubleClickTest = GamePlay;

// A double-click as the window system delivers it: two presses in quick succession, of which
// the second makes the double-click.
void doubleClickAt(QWidget* window, QPoint point)
{
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, point);
}

QPoint centreOf(QWidget* window, const QWidget* element)
{
    return element->mapTo(window, element->rect().center());
}

TEST_F(DoubleClickTest, ADoubleClickOnNochMalDoesNotAlsoPressStartBeneathIt)
{
    startGame();
    showQuestion();
    ASSERT_TRUE(clickLikePlayer(ui.Labelb)); // lost
    flow.EndScreenTick();
    ASSERT_TRUE(ui.Image30->isVisible());

    QWidget* window = w.window.get();
    doubleClickAt(window, centreOf(window, ui.Image30));
    EXPECT_FALSE(ui.Image30->isVisible()); // "Noch mal" took the first click
    EXPECT_TRUE(ui.Image22->isVisible()); // and "Start", now in its place, took nothing
    EXPECT_TRUE(ui.Frame2->isVisible());
    EXPECT_FALSE(ui.Frame3->isVisible());
    for (Image* menu : {ui.Image23, ui.Image25, ui.Image26, ui.Image34})
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
}

TEST_F(DoubleClickTest, ADoubleClickOnALinkOpensItOnce)
{
    QWidget* window = w.window.get();
    ASSERT_TRUE(clickLikePlayer(ui.Image34));
    for (Label* link : {ui.Label61, ui.Label51}) {
        w.fakes.links.opened.clear();
        doubleClickAt(window, centreOf(window, link));
        EXPECT_EQ(w.fakes.links.opened.size(), 1) << link->objectName().toStdString();
    }
}

TEST_F(DoubleClickTest, TwoClicksApartAreTwoClicks)
{
    QWidget* window = w.window.get();
    ASSERT_TRUE(clickLikePlayer(ui.Image34));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(window, ui.Label61));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(window, ui.Label61));
    EXPECT_EQ(w.fakes.links.opened.size(), 2);
}

} // namespace
