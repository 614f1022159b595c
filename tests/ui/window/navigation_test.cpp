/*
 * Plays the menu around a game as a player would, by clicks, keys and pointer moves, and checks
 * which panels show, what the name box holds and which links open. Every test gets a fixture of
 * its own with a new window, and closes the intro before anything else. The name box tests build
 * on that fixture and open the new-game panel as well. Expected positions are in twips, and
 * expected names are the texts on the screen.
 */
#include "navigation.h"
#include "highscores.h"
#include "testwindow.h"
#include "units.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The order of the members matters: ui refers into w, so w has to be constructed first.
struct NavigationTest : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    void SetUp() override { ui.screens->close(Screen::Intro); }
    // True only if the parents are visible too, so a panel inside a hidden parent counts as not
    // shown.
    bool shown(QWidget* e) const { return e->isVisible(); }
    QPointF place(const Element* e) const { return {e->twipsLeft(), e->twipsTop()}; }
};

TEST_F(NavigationTest, StartOpensTheNewGamePanelAndHidesTheMenu)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    EXPECT_TRUE(shown(ui.newGame.panel)); // the rest of the screen: the screen table's test
    // No way back but OK: nothing else of the window can be clicked beneath the panel.
    EXPECT_FALSE(clickLikePlayer(ui.welcome.startButton));
}

TEST_F(NavigationTest, EachPanelOpensAtItsPlaceAndItsBackButtonClosesIt)
{
    const struct { Image* open; Frame* panel; Image* back; } panels[] = {
        {ui.welcome.rulesButton, ui.rules.panel, ui.rules.backButton},
        {ui.welcome.highscoreButton, ui.highscore.panel, ui.highscore.backButton},
        {ui.welcome.infoButton, ui.info.panel, ui.info.backButton},
    };
    for (const auto& p : panels) {
        ASSERT_TRUE(clickLikePlayer(p.open)) << p.open->objectName().toStdString();
        EXPECT_TRUE(shown(p.panel));
        // In twips, 15 to a pixel at scale 1: 1680 is 112 pixels below the top of the parent.
        EXPECT_EQ(place(p.panel), QPointF(0, 1680));
        EXPECT_TRUE(shown(ui.play.categoryPanel)); // opening a panel hides no other panel
        // Closing the panel brings the menu back for the next round, which starts with a click on
        // another of its buttons.
        ASSERT_TRUE(clickLikePlayer(p.back));
        EXPECT_FALSE(shown(p.panel));
        EXPECT_TRUE(shown(p.open));
    }
}

TEST_F(NavigationTest, TheHighscorePanelHidesItsButtonUntilZurueck)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    // Asks about the button and its parents up to the stage only, so a hidden window could not
    // make this pass.
    EXPECT_FALSE(ui.welcome.highscoreButton->isVisibleTo(ui.stage));
    ASSERT_TRUE(clickLikePlayer(ui.highscore.backButton));
    EXPECT_TRUE(shown(ui.welcome.highscoreButton));
}

// Another copy of the game on the same score file may have entered a game since this one started.
TEST_F(NavigationTest, TheHighscorePanelShowsTheFileAsItIsWhenItOpens)
{
    Highscores other(w.scoreFile());
    other.load();
    other.record(QStringLiteral("Nebenan"), 77);
    EXPECT_EQ(ui.highscore.names[0]->caption(), QStringLiteral("No Name")); // start-up read the file before
    ASSERT_TRUE(clickLikePlayer(ui.welcome.highscoreButton));
    // 77 beats the entry that led before, so the new name comes first and "No Name" moves from
    // names[0] to names[1].
    EXPECT_EQ(ui.highscore.points[0]->caption(), QStringLiteral("77"));
    EXPECT_EQ(ui.highscore.names[0]->caption(), QStringLiteral("Nebenan"));
    EXPECT_EQ(ui.highscore.names[1]->caption(), QStringLiteral("No Name"));
}

struct NameBoxTest : NavigationTest {
    void SetUp() override
    {
        // The override replaces the base SetUp, so it has to call it: the intro must be gone
        // before Start is clicked. If the click fails, the test body does not run.
        NavigationTest::SetUp();
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
    }
};

TEST_F(NameBoxTest, AClickEmptiesOnlyThePlaceholder)
{
    ASSERT_TRUE(clickLikePlayer(ui.newGame.nameBox));
    EXPECT_EQ(ui.newGame.nameBox->text(), QString());
    // A name the player has entered must survive a click, or going back to correct it would lose
    // it.
    ui.newGame.nameBox->setText(QStringLiteral("Anna"));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.nameBox));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("Anna"));
    ui.newGame.nameBox->setText(QStringLiteral("no name"));
    ASSERT_TRUE(clickLikePlayer(ui.newGame.nameBox));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("no name")); // the comparison minds letter case
}

TEST_F(NameBoxTest, TheFirstCharacterTypedReplacesThePlaceholder)
{
    ui.newGame.nameBox->setFocus();
    // In the middle of the text, plain typing would give "No KName"; only clearing first leaves
    // "K".
    ui.newGame.nameBox->setCursorPosition(3);
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("K"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("K"));
}

// Enter in the name box is "OK" (the play screen's key tests): it starts the game with the name
// as it stands, as the click does.
TEST_F(NameBoxTest, BackspaceAlsoClearsThePlaceholder)
{
    ui.newGame.nameBox->setText(QStringLiteral("No Name"));
    // With the cursor at 0, Backspace has nothing to its left to delete, so an empty box can only
    // come from the placeholder rule.
    ui.newGame.nameBox->setCursorPosition(0);
    QTest::keyClick(ui.newGame.nameBox, Qt::Key_Backspace);
    EXPECT_EQ(ui.newGame.nameBox->text(), QString());
}

TEST_F(NameBoxTest, ANameTypedAsNoNameIsEmptiedByTheNextKey)
{
    // The rule goes by the text and not by where it came from: after seven typed characters the
    // box holds "No Name", so "x" clears it and then stands alone.
    ui.newGame.nameBox->clear();
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("No Name"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("No Name"));
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("x"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("x"));
}

TEST_F(NameBoxTest, TheTwentyFirstCharacterIsRefused)
{
    ui.newGame.nameBox->clear();
    // The letters a to u are 21 characters; the limit of 20 keeps a to t and drops the "u".
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("abcdefghijklmnopqrstu"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("abcdefghijklmnopqrst"));
}

TEST_F(NavigationTest, TheHomepageLinkLightsUpUntilThePointerMovesOverThePanel)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    // Red is in the lowest byte: 0x00FF0000 is pure blue, and 0x0080C0FF is red FF, green C0, blue
    // 80, an orange.
    const QColor blue = bgrColor(0x00FF0000), normal = bgrColor(0x0080C0FF);
    EXPECT_EQ(ui.info.homepageLink->foreColor(), normal);
    movePointerOnto(ui.info.homepageLink);
    EXPECT_EQ(ui.info.homepageLink->foreColor(), blue);
    // The link is lit once before this loop and has to stay lit across all five labels.
    for (Label* silent : {ui.info.mailLink, ui.info.mailText, ui.info.copyright, ui.info.author, ui.info.version}) {
        movePointerOnto(silent);
        EXPECT_EQ(ui.info.homepageLink->foreColor(), blue) << silent->objectName().toStdString();
    }
    for (QWidget* resetter : std::initializer_list<QWidget*>{ui.info.heading, ui.info.homepageText, ui.info.logo, ui.info.backButton}) {
        // Light the link again each time, since the resetter before has put it out; otherwise the
        // check would pass without testing anything.
        movePointerOnto(ui.info.homepageLink);
        movePointerOnto(resetter);
        EXPECT_EQ(ui.info.homepageLink->foreColor(), normal) << resetter->objectName().toStdString();
    }
    movePointerOnto(ui.info.homepageLink);
    // Sent straight to the panel, so no element lying at (5, 5) can take it instead. sendEvent
    // returns after delivery, so the colour can be checked at once.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), ui.info.panel->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(ui.info.panel, &move); // the panel's free area
    EXPECT_EQ(ui.info.homepageLink->foreColor(), normal);
}

TEST_F(NavigationTest, TheLinksOpenTheHomepageAndAMail)
{
    ASSERT_TRUE(clickLikePlayer(ui.welcome.infoButton));
    ASSERT_TRUE(clickLikePlayer(ui.info.homepageLink));
    ASSERT_TRUE(clickLikePlayer(ui.info.mailLink));
    // Comparing the whole list also checks the order and that each click opened one address and no
    // more.
    EXPECT_EQ(w.fakes.links.opened, (QStringList{Maker::HomepageUrl, QStringLiteral("mailto:") + Maker::MailAddress}));
    // Qt reports BitmapCursor for a cursor made from a picture; the hot spot is the pixel of it
    // that does the pointing.
    EXPECT_EQ(ui.info.homepageLink->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(ui.info.homepageLink->cursor().hotSpot(), QPoint(5, 0));
}

} // namespace
