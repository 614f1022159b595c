#include "navigation.h"
#include "testwindow.h"
#include "units.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct NavigationTest : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    void SetUp() override { ui.Frame7->hide(); }
    bool shown(QWidget* e) const { return e->isVisible(); }
    QPointF place(const Element* e) const { return {e->Left(), e->Top()}; }
};

TEST_F(NavigationTest, StartOpensTheNewGamePanelAndHidesTheMenu)
{
    ASSERT_TRUE(clickLikePlayer(ui.Image22));
    EXPECT_FALSE(shown(ui.Frame2));
    EXPECT_TRUE(shown(ui.Frame3));
    for (QWidget* hidden : std::initializer_list<QWidget*>{ui.Image26, ui.Image25, ui.Image23, ui.Image34})
        EXPECT_FALSE(shown(hidden)) << hidden->objectName().toStdString();
    // No way back but OK: nothing else of the window can be clicked beneath the panel.
    EXPECT_FALSE(clickLikePlayer(ui.Image22));
}

TEST_F(NavigationTest, EachPanelOpensAtItsPlaceAndItsBackButtonClosesIt)
{
    const struct { Image* open; Frame* panel; Image* back; } panels[] = {
        {ui.Image25, ui.Frame5, ui.Image31},
        {ui.Image26, ui.Frame4, ui.Image27},
        {ui.Image34, ui.Frame6, ui.Image35},
    };
    for (const auto& p : panels) {
        ASSERT_TRUE(clickLikePlayer(p.open)) << p.open->objectName().toStdString();
        EXPECT_TRUE(shown(p.panel));
        EXPECT_EQ(place(p.panel), QPointF(0, 1680));
        EXPECT_TRUE(shown(ui.Frame2)); // opening a panel hides no other panel
        ASSERT_TRUE(clickLikePlayer(p.back));
        EXPECT_FALSE(shown(p.panel));
        EXPECT_TRUE(shown(p.open));
    }
}

TEST_F(NavigationTest, TheHighscorePanelHidesItsButtonUntilZurueck)
{
    ASSERT_TRUE(clickLikePlayer(ui.Image26));
    EXPECT_FALSE(ui.Image26->isVisibleTo(ui.Frame1));
    ASSERT_TRUE(clickLikePlayer(ui.Image27));
    EXPECT_TRUE(shown(ui.Image26));
}

struct NameBoxTest : NavigationTest {
    void SetUp() override
    {
        NavigationTest::SetUp();
        ASSERT_TRUE(clickLikePlayer(ui.Image22));
    }
};

TEST_F(NameBoxTest, AClickEmptiesOnlyThePlaceholder)
{
    ASSERT_TRUE(clickLikePlayer(ui.Text8));
    EXPECT_EQ(ui.Text8->text(), QString());
    ui.Text8->setText(QStringLiteral("Anna"));
    ASSERT_TRUE(clickLikePlayer(ui.Text8));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("Anna"));
    ui.Text8->setText(QStringLiteral("no name"));
    ASSERT_TRUE(clickLikePlayer(ui.Text8));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("no name")); // the comparison minds letter case
}

TEST_F(NameBoxTest, TheFirstCharacterTypedReplacesThePlaceholder)
{
    ui.Text8->setFocus();
    ui.Text8->setCursorPosition(3);
    QTest::keyClicks(ui.Text8, QStringLiteral("K"));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("K"));
}

TEST_F(NameBoxTest, BackspaceAndEnterAlsoClearThePlaceholder)
{
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Return}) {
        ui.Text8->setText(QStringLiteral("No Name"));
        ui.Text8->setCursorPosition(0);
        QTest::keyClick(ui.Text8, key);
        EXPECT_EQ(ui.Text8->text(), QString()) << key;
    }
}

TEST_F(NameBoxTest, ANameTypedAsNoNameIsEmptiedByTheNextKey)
{
    ui.Text8->clear();
    QTest::keyClicks(ui.Text8, QStringLiteral("No Name"));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("No Name"));
    QTest::keyClicks(ui.Text8, QStringLiteral("x"));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("x"));
}

TEST_F(NameBoxTest, TheTwentyFirstCharacterIsRefused)
{
    ui.Text8->clear();
    QTest::keyClicks(ui.Text8, QStringLiteral("abcdefghijklmnopqrstu"));
    EXPECT_EQ(ui.Text8->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(NavigationTest, TheHomepageLinkLightsUpUntilThePointerMovesOverThePanel)
{
    ASSERT_TRUE(clickLikePlayer(ui.Image34));
    const QColor blue = bgrColor(0x00FF0000), normal = bgrColor(0x0080C0FF);
    EXPECT_EQ(ui.Label61->ForeColor(), normal);
    movePointerOnto(ui.Label61);
    EXPECT_EQ(ui.Label61->ForeColor(), blue);
    for (Label* silent : {ui.Label51, ui.Label52, ui.Label53, ui.Label54, ui.Label55}) {
        movePointerOnto(silent);
        EXPECT_EQ(ui.Label61->ForeColor(), blue) << silent->objectName().toStdString();
    }
    for (QWidget* resetter : std::initializer_list<QWidget*>{ui.Label50, ui.Label60, ui.Image36, ui.Image35}) {
        movePointerOnto(ui.Label61);
        movePointerOnto(resetter);
        EXPECT_EQ(ui.Label61->ForeColor(), normal) << resetter->objectName().toStdString();
    }
    movePointerOnto(ui.Label61);
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), ui.Frame6->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.Frame6, &move); // the panel's free area
    EXPECT_EQ(ui.Label61->ForeColor(), normal);
}

TEST_F(NavigationTest, TheLinksOpenTheHomepageAndAMail)
{
    ASSERT_TRUE(clickLikePlayer(ui.Image34));
    ASSERT_TRUE(clickLikePlayer(ui.Label61));
    ASSERT_TRUE(clickLikePlayer(ui.Label51));
    EXPECT_EQ(w.fakes.links.opened, (QStringList{Maker::HomepageUrl, QStringLiteral("mailto:") + Maker::MailAddress}));
    EXPECT_EQ(ui.Label61->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(ui.Label61->cursor().hotSpot(), QPoint(5, 0));
}

} // namespace
