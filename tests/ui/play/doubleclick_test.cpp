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
    ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1])); // lost
    w.window->rounds().endScreenTick();
    ASSERT_TRUE(ui.welcome.playAgainButton->isVisible());

    QWidget* window = w.window.get();
    doubleClickAt(window, centreOf(window, ui.welcome.playAgainButton));
    EXPECT_FALSE(ui.welcome.playAgainButton->isVisible()); // "Noch mal" took the first click
    EXPECT_TRUE(ui.welcome.startButton->isVisible()); // and "Start", now in its place, took nothing
    EXPECT_TRUE(ui.play.categoryPanel->isVisible());
    EXPECT_FALSE(ui.newGame.panel->isVisible());
    for (Image* menu : {ui.welcome.endButton, ui.welcome.rulesButton, ui.welcome.highscoreButton, ui.welcome.infoButton})
        EXPECT_TRUE(menu->isVisible()) << menu->objectName().toStdString();
}

TEST_F(DoubleClickTest, ADoubleClickOnALinkOpensItOnce)
{
    QWidget* window = w.window.get();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    for (Label* link : {ui.info.homepageLink, ui.info.mailLink}) {
        w.fakes.links.opened.clear();
        doubleClickAt(window, centreOf(window, link));
        EXPECT_EQ(w.fakes.links.opened.size(), 1) << link->objectName().toStdString();
    }
}

TEST_F(DoubleClickTest, TwoClicksApartAreTwoClicks)
{
    QWidget* window = w.window.get();
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(window, ui.info.homepageLink));
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, centreOf(window, ui.info.homepageLink));
    EXPECT_EQ(w.fakes.links.opened.size(), 2);
}

} // namespace
