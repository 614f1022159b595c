// The keyboard reaches everything a player can press: Tab and Shift+Tab walk the buttons, links,
// answers and boxes of each screen in reading order and round again; Space and Enter press what
// has the focus, and Enter is the screen's own key only while nothing has it; the digits answer
// by place whatever has the focus.
#include "../play/gameplay.h"
#include <QAccessible>
#include <QTest>

namespace {

struct KeyboardFocusTest : GamePlay {
    // The window has the desktop's focus, as it has when a player uses the keys.
    void SetUp() override
    {
        GamePlay::SetUp();
        ui.window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window));
    }
    // Keys go where a desktop sends them: to what has the focus, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focused = ui.window->focusWidget();
        QTest::keyClick(focused ? focused : ui.window, key, modifiers);
    }
    // "(none)" while the window itself keeps the keys.
    QString focusedName() const
    {
        QWidget* focused = ui.window->focusWidget();
        if (!focused || focused == ui.window)
            return QStringLiteral("(none)");
        return QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
    }
    // The names the focus stops at, from the first Tab on, `count` stops.
    QStringList tabStops(int count, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QStringList stops;
        for (int i = 0; i < count; ++i) {
            press(Qt::Key_Tab, modifiers);
            stops << focusedName();
        }
        return stops;
    }
    void holdTimers()
    {
        for (QTimer* timer : {ui.timers.transition, ui.timers.clock, ui.timers.endScreen})
            timer->stop();
    }
};

struct ScreenTabs {
    const char* screen;
    void (*open)(KeyboardFocusTest&);
    std::vector<const char*> stops; // in reading order
    bool defaultLinks = false;      // names the maker's links as a build keeps them by default
};
void PrintTo(const ScreenTabs& s, std::ostream* os) { *os << s.screen; }

void question(KeyboardFocusTest& t)
{
    t.startGame();
    t.showQuestion();
    t.holdTimers();
    t.w.window->board().applyLayout(1);
}

struct TabOrder : KeyboardFocusTest, ::testing::WithParamInterface<ScreenTabs> {};

TEST_P(TabOrder, TabWalksTheScreenInReadingOrderAndShiftTabBack)
{
    const ScreenTabs& s = GetParam();
    if (s.defaultLinks && !KOLIBRIX_DEFAULT_LINKS)
        GTEST_SKIP() << "built with links of its own";
    s.open(*this);
    QStringList expected;
    for (const char* stop : s.stops)
        expected << QString::fromUtf8(stop);
    EXPECT_EQ(tabStops(int(expected.size()) + 1), expected + expected.mid(0, 1)) << "round again after the last";
    QStringList backwards = expected.mid(1);
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(tabStops(int(backwards.size()), Qt::ShiftModifier), backwards);
}

// Enter presses the button that has the focus and not the screen's own (Start) besides; Space
// does the same; with nothing focused Enter is Start as before.
TEST_F(KeyboardFocusTest, SpaceAndEnterPressWhatHasTheFocusAndNothingElse)
{
    tabStops(4); // "Regeln"
    press(Qt::Key_Return);
    EXPECT_TRUE(ui.rules.panel->isVisible());
    EXPECT_FALSE(ui.newGame.panel->isVisible()) << "Enter pressed Start as well";
    EXPECT_EQ(focusedName(), QStringLiteral("zurück"));
    press(Qt::Key_Space);
    EXPECT_FALSE(ui.rules.panel->isVisible());
    EXPECT_EQ(focusedName(), QStringLiteral("Regeln")) << "the closed panel's button keeps no focus";
    ui.window->setFocus(); // as the window opened: nothing focused
    press(Qt::Key_Enter);
    EXPECT_TRUE(ui.newGame.panel->isVisible()) << "with nothing focused, Enter is Start";
    // The name box has the focus: Enter is "OK".
    press(Qt::Key_Return);
    EXPECT_TRUE(game.running());
}

// A digit answers the answer in its place though a joker has the focus; the answered fields are
// blocked and the focus leaves them at once, without stepping over the others.
TEST_F(KeyboardFocusTest, ADigitAnswersByPlaceWhateverHasTheFocus)
{
    question(*this);
    tabStops(5);
    ASSERT_EQ(focusedName(), QStringLiteral("50/50-Joker links"));
    press(Qt::Key_1);
    EXPECT_EQ(game.round(), 2) << "Goldene Palme, top left in layout 1, is right";
    EXPECT_EQ(focusedName(), QStringLiteral("50/50-Joker links"));
    showQuestion();
    holdTimers();
    w.window->board().applyLayout(1);
    tabStops(3); // round from the left joker to the answer at the top right
    ASSERT_EQ(focusedName().left(10), QStringLiteral("Antwort 2:"));
    press(Qt::Key_Space);
    EXPECT_FALSE(game.running()) << "a wrong answer ends the game";
    EXPECT_EQ(focusedName(), QStringLiteral("(none)"));
}

INSTANTIATE_TEST_SUITE_P(Screens, TabOrder, ::testing::Values(
    ScreenTabs{"welcome", [](KeyboardFocusTest&) {}, {"Highscore", "Start", "INFO", "Regeln", "Ende"}},
    // Start gives the name box the focus, so the first Tab goes on from it.
    ScreenTabs{"new game", [](KeyboardFocusTest& t) { ASSERT_TRUE(clickLikePlayer(t.ui.welcome.startButton)); },
               {"Sound", "OK", "Kolibrix-Fragen", "Eigene Fragen", "Klassenquiz", "Gib hier bitte deinen Namen ein:"}},
    ScreenTabs{"between rounds", [](KeyboardFocusTest& t) { t.startGame(); t.holdTimers(); },
               {"50/50-Joker links", "50/50-Joker rechts"}},
    ScreenTabs{"question", question,
               {"Antwort 1: Goldene Palme", "Antwort 2: Goldener Löwe", "Antwort 3: Goldener Bär",
                "Antwort 4: Goldene Muschel", "50/50-Joker links", "50/50-Joker rechts"}},
    ScreenTabs{"end of game", [](KeyboardFocusTest& t) {
                   question(t);
                   ASSERT_TRUE(clickLikePlayer(t.ui.play.answerFields[1]));
                   t.holdTimers();
                   t.w.window->rounds().endScreenTick();
               },
               {"Highscore", "Noch mal", "Rückblick", "INFO", "Regeln", "Ende"}},
    ScreenTabs{"rules", [](KeyboardFocusTest& t) { ASSERT_TRUE(clickLikePlayer(t.ui.welcome.rulesButton)); }, {"zurück"}},
    ScreenTabs{"high score", [](KeyboardFocusTest& t) { ASSERT_TRUE(clickLikePlayer(t.ui.welcome.highscoreButton)); },
               {"Statistik", "zurück"}},
    // Without a game stored "Verlauf löschen" has nothing to clear and is passed over; the choices
    // of names and of questions read as the name they show. A panel gives its first part the
    // focus as it opens, so the first Tab of a panel goes on from it.
    ScreenTabs{"statistics", [](KeyboardFocusTest& t) {
                   ASSERT_TRUE(clickLikePlayer(t.ui.welcome.highscoreButton));
                   ASSERT_TRUE(clickLikePlayer(t.ui.highscore.statisticsButton));
               },
               {"Alle Fragen", "Richtige Antworten je Kategorie", "Vergangene Spiele", "Üben", "zurück", "Alle Spieler"}},
    ScreenTabs{"info", [](KeyboardFocusTest& t) { ASSERT_TRUE(clickLikePlayer(t.ui.welcome.infoButton)); },
               {"hilfe.html", "zurück", "team@kolibrix.invalid"}, true}));

// A panel opened by a click, Enter or Space takes the focus to its first part in reading order,
// inside the panel the screen reader names; Esc closes it and the focus is back on the part that
// opened it. The covered part never keeps the focus.
struct PanelFocus {
    const char* panel;   // as the screen reader names it
    const char* opener;  // the button that opens it
    const char* first;   // the panel's first part Tab reaches; empty: the maker's link, as built
    void (*before)(KeyboardFocusTest&);
    Element* (*button)(const Elements&);
    Frame* (*holder)(const Elements&);
};
void PrintTo(const PanelFocus& p, std::ostream* os) { *os << p.panel; }

struct PanelFocusTest : KeyboardFocusTest, ::testing::WithParamInterface<std::tuple<PanelFocus, Qt::Key>> {};

TEST_P(PanelFocusTest, TheFocusGoesIntoThePanelAndBackToItsOpener)
{
    const auto& [p, how] = GetParam();
    p.before(*this);
    Element* opener = p.button(ui);
    if (how == Qt::Key_unknown) {
        ASSERT_TRUE(clickLikePlayer(opener));
    } else {
        opener->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(focusedName(), QString::fromUtf8(p.opener));
        press(how);
    }
    Frame* holder = p.holder(ui);
    ASSERT_TRUE(holder->isVisible());
    QWidget* focused = ui.window->focusWidget();
    ASSERT_TRUE(focused && holder->isAncestorOf(focused)) << focusedName().toStdString();
    if (*p.first)
        EXPECT_EQ(focusedName(), QString::fromUtf8(p.first));
    QAccessibleInterface* inside = QAccessible::queryAccessibleInterface(focused)->parent();
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->text(QAccessible::Name), QString::fromUtf8(p.panel)) << "the reader hears the panel's name";
    press(Qt::Key_Escape);
    EXPECT_FALSE(holder->isVisible());
    EXPECT_EQ(focusedName(), QString::fromUtf8(p.opener));
}

void nothing(KeyboardFocusTest&) {}

INSTANTIATE_TEST_SUITE_P(Panels, PanelFocusTest, ::testing::Combine(::testing::Values(
    PanelFocus{"Regeln", "Regeln", "zurück", nothing,
               [](const Elements& ui) -> Element* { return ui.welcome.rulesButton; },
               [](const Elements& ui) { return ui.rules.panel; }},
    PanelFocus{"Highscore", "Highscore", "zurück", nothing,
               [](const Elements& ui) -> Element* { return ui.welcome.highscoreButton; },
               [](const Elements& ui) { return ui.highscore.panel; }},
    PanelFocus{"INFO", "INFO", "", nothing,
               [](const Elements& ui) -> Element* { return ui.welcome.infoButton; },
               [](const Elements& ui) { return ui.info.panel; }},
    PanelFocus{"Statistik", "Statistik", "Alle Spieler",
               [](KeyboardFocusTest& t) { ASSERT_TRUE(clickLikePlayer(t.ui.welcome.highscoreButton)); },
               [](const Elements& ui) -> Element* { return ui.highscore.statisticsButton; },
               [](const Elements& ui) { return ui.statistics.panel; }},
    PanelFocus{"Rückblick", "Rückblick", "zurück",
               [](KeyboardFocusTest& t) {
                   question(t);
                   ASSERT_TRUE(clickLikePlayer(t.ui.play.answerFields[1]));
                   t.holdTimers();
                   t.w.window->rounds().endScreenTick();
               },
               [](const Elements& ui) -> Element* { return ui.welcome.reviewButton; },
               [](const Elements& ui) { return ui.review.panel; }}),
    ::testing::Values(Qt::Key_unknown, Qt::Key_Return, Qt::Key_Space)),
    [](const auto& info) {
        const Qt::Key how = std::get<1>(info.param);
        const char* way = how == Qt::Key_unknown ? "Click" : how == Qt::Key_Return ? "Enter" : "Space";
        std::string name = std::get<0>(info.param).panel;
        name = name == "Rückblick" ? "Rueckblick" : name;
        return name + way;
    });

} // namespace
