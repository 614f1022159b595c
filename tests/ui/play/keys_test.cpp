// The game by keyboard: each key presses what the player would click on the screen shown, and a
// key where it has nothing to press changes nothing.
#include "farewell.h"
#include "fullscreen.h"
#include "answerplaces.h"
#include "gameplay.h"
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTest>
#include <functional>

namespace {

using namespace AnswerPlaces;
// The order carries the key: index 0 is key 1 and index 3 is key 4, so keyOf can add the index to
// Key_1. BottomLeft at (600, 5280) has index 2 and belongs to key 3.
const QPointF Places[] = {TopLeft, TopRight, BottomLeft, BottomRight}; // the places of keys 1 to 4

// The tests ask for a key by the field's position because a digit means a place, not an answer,
// and the answers move between places with the layout. Field 0 holds the right answer; fields 1 to
// 3 hold wrong ones.
struct KeysTest : GamePlay {
    // A key as the player types it: to the element with the focus, else to the window.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending to the focused element first lets the name box take letters and digits for
        // itself. Qt passes a key press on to the parent only when the element ignores it.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : ui.window;
        QTest::keyClick(target, key, modifiers);
    }
    Label* fieldIn(QPointF place) const
    {
        for (Label* field : ui.play.answerFields)
            if (QPointF(field->twipsLeft(), field->twipsTop()) == place)
                return field;
        return nullptr;
    }
    Qt::Key keyOf(const Label* field) const
    {
        // Under layout 3, answer A lies at BottomLeft, which is Places[2], so the key is Key_1 +
        // 2, the digit 3.
        for (int i = 0; i < 4; ++i)
            if (QPointF(field->twipsLeft(), field->twipsTop()) == Places[i])
                return Qt::Key(Qt::Key_1 + i);
        // Reached only by a field that lies on none of the four places.
        return Qt::Key_unknown;
    }
    void openEndScreen()
    {
        // A failed ASSERT in these helpers leaves only the helper, and the calling test runs on,
        // so a failure here can bring others after it.
        startGame();
        showQuestion();
        // Any field but 0 is a wrong answer and ends the game.
        ASSERT_TRUE(clickLikePlayer(ui.play.answerFields[1]));
        // The tick is given by hand, so the end screen comes without waiting for a timer.
        w.window->rounds().endScreenTick();
    }
};

// What a player can see and what the game holds: a key that does nothing leaves all of it.
QStringList everythingShown(const Elements& ui, const Game& game)
{
    QStringList seen;
    // The search goes through the whole widget tree, so elements deep inside a panel are covered
    // as well.
    for (const Element* e : ui.window->findChildren<Element*>()) {
        // Both states take in the parents: an element on a hidden panel counts as hidden. Opening
        // or closing a panel therefore changes the entry of everything visible on it.
        QString s = e->objectName() + (e->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden"))
                  + (e->isEnabled() ? QString() : QStringLiteral(" blocked"));
        // The colour betrays a highlight or a verdict, the caption a new question or score.
        if (const auto* label = qobject_cast<const Label*>(e))
            s += QLatin1Char(' ') + label->backColor().name() + QLatin1Char(' ') + label->caption();
        seen << s;
    }
    // The box's text is added by itself, so a key that merely types a character there is noticed
    // too.
    seen << ui.newGame.nameBox->text();
    // These values can change before anything on the screen does, so they are compared as well.
    seen << QStringLiteral("phase %1 round %2 score %3 jokers %4")
                .arg(int(game.phase())).arg(game.round()).arg(game.score()).arg(game.jokersLeft());
    return seen;
}

TEST_F(KeysTest, EachDigitAnswersWithTheFieldInItsPlaceUnderEveryLayout)
{
    for (int layout = 1; layout <= 8; ++layout)
        for (int place = 0; place < 4; ++place)
            for (Qt::KeyboardModifiers pad : {Qt::NoModifier, Qt::KeypadModifier}) {
                SCOPED_TRACE(testing::Message() << "layout " << layout << ", key " << place + 1 << (pad ? " on the keypad" : ""));
                // The pass before left its game answered or over, so each pass goes back to no
                // game before it starts one.
                game.playAgain();
                game.start(QStringLiteral("Anna"));
                showQuestion();
                // This comes after the start because a start places the fields itself and would
                // undo the layout under test.
                w.window->board().applyLayout(layout);
                std::size_t expected = 0;
                // Finds the answer that lies in the key's place. For layout 2 and key 1, TopLeft
                // is the third entry, so expected is 2, answer C. The loop ends because every
                // layout holds all four places.
                while (Layouts[layout - 1][expected] != Places[place])
                    ++expected;
                press(Qt::Key(Qt::Key_1 + place), pad);
                // The answer chosen green or red; after a wrong one the right one shows green.
                for (std::size_t answer = 0; answer < 4; ++answer) {
                    // Colours are written as 0x00BBGGRR: 0x0000FF00 is green, 0x000000FF red and
                    // 0x00404040 the grey of an untouched field.
                    const std::uint32_t colour = answer == expected ? (answer == 0 ? 0x0000FF00 : 0x000000FF)
                                               : answer == 0        ? 0x0000FF00
                                                                    : 0x00404040;
                    EXPECT_TRUE(isColour(ui.play.answerFields[answer], colour)) << "answer " << char('A' + answer);
                }
                // A right answer raises the round at once, before any transition tick; a wrong one
                // leaves it at 1.
                EXPECT_EQ(game.round(), expected == 0 ? 2 : 1);
                EXPECT_EQ(game.phase(), expected == 0 ? Game::Phase::Answered : Game::Phase::Over);
            }
}

TEST_F(KeysTest, JUsesTheLeftJokerWhileItCanAndThenTheRightOne)
{
    startGame();
    showQuestion();
    press(Qt::Key_J);
    EXPECT_FALSE(ui.play.leftJoker->isVisible());
    EXPECT_TRUE(ui.play.rightJoker->isVisible());
    EXPECT_EQ(game.jokersLeft(), 1);
    int shown = 0;
    for (Label* field : ui.play.answerFields)
        shown += field->isVisible();
    EXPECT_EQ(shown, 2);
    press(Qt::Key_J); // the right one waits for the next round
    EXPECT_EQ(game.jokersLeft(), 1);

    // The right answer is needed here, since a wrong one would end the game and there would be no
    // next round to free the second joker.
    press(keyOf(ui.play.answerFields[0]));
    showQuestion();
    press(Qt::Key_J);
    EXPECT_FALSE(ui.play.rightJoker->isVisible());
    EXPECT_EQ(game.jokersLeft(), 0);
}

TEST_F(KeysTest, KeysOfTheMenuPressTheirButtons)
{
    press(Qt::Key_Return); // "Start"
    EXPECT_TRUE(ui.newGame.panel->isVisible());
    EXPECT_FALSE(ui.welcome.rulesButton->isVisible());

    // The window's own focusWidget is asked, which names the child chosen for the focus even while
    // the window is not the active one.
    EXPECT_EQ(ui.window->focusWidget(), ui.newGame.nameBox); // ready for the name
    // Both characters are also keys of the game, a joker and an answer, so they show that the box
    // takes them first.
    QTest::keyClicks(ui.newGame.nameBox, QStringLiteral("J1"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("J1")); // typed, not played
    press(Qt::Key_Enter, Qt::KeypadModifier); // "OK", from within the name box
    EXPECT_FALSE(ui.newGame.panel->isVisible());
    EXPECT_EQ(game.player(), QStringLiteral("J1"));
    EXPECT_EQ(game.phase(), Game::Phase::Preparing);

    showQuestion();
    press(keyOf(ui.play.answerFields[2]));
    EXPECT_EQ(game.phase(), Game::Phase::Over);
    w.window->rounds().endScreenTick();
    press(Qt::Key_Return); // "Noch mal"
    EXPECT_TRUE(ui.welcome.startButton->isVisible());
    EXPECT_FALSE(ui.welcome.playAgainButton->isVisible());
    EXPECT_EQ(game.phase(), Game::Phase::NoGame);
}

TEST_F(KeysTest, OkByEnterTakesTheNameInTheBoxAsTheClickDoes)
{
    press(Qt::Key_Enter, Qt::KeypadModifier);
    // Makes sure that Return arrives by way of the box and not straight at the window.
    ui.newGame.nameBox->setFocus();
    ASSERT_EQ(ui.newGame.nameBox->text(), QStringLiteral("No Name"));
    press(Qt::Key_Return);
    EXPECT_EQ(game.player(), QStringLiteral("No Name"));
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("No Name"));
}

TEST_F(KeysTest, EscapeClosesTheOpenPanelFromTheWelcomeAndTheEndScreen)
{
    const struct { const char* name; Image* open; Frame* panel; } panels[] = {
        {"rules", ui.welcome.rulesButton, ui.rules.panel},
        {"high scores", ui.welcome.highscoreButton, ui.highscore.panel},
        {"info", ui.welcome.infoButton, ui.info.panel},
    };
    // The welcome screen has to come first: both passes share one window, and openEndScreen begins
    // with a click on "Start".
    for (bool endScreen : {false, true}) {
        if (endScreen)
            openEndScreen();
        for (const auto& p : panels) {
            SCOPED_TRACE(testing::Message() << p.name << (endScreen ? " over the end screen" : " over the welcome screen"));
            ASSERT_TRUE(clickLikePlayer(p.open));
            ui.window->setFocus(); // the panel's own part lets go of the focus: nothing has it
            press(Qt::Key_Return); // neither "Start" nor "Noch mal" beneath the panel
            press(Qt::Key_1);
            EXPECT_TRUE(p.panel->isVisible());
            EXPECT_EQ(game.phase(), endScreen ? Game::Phase::Over : Game::Phase::NoGame);
            EXPECT_FALSE(ui.newGame.panel->isVisible());
            press(Qt::Key_Escape);
            EXPECT_FALSE(p.panel->isVisible());
            EXPECT_TRUE(ui.welcome.highscoreButton->isVisible());
        }
    }
}

struct Case {
    const char* where;
    // Receives the fixture so that a case can use its helpers to bring the window to the wanted
    // screen.
    std::function<void(KeysTest&)> setUp;
    // Pressed one after the other in the same window, so each key must leave the screen as the
    // next one needs it.
    std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
};

// Keys on screens that have no use for them; each case on a fresh window.
const Case NothingCases[] = {
    {"welcome screen", [](KeysTest&) {},
     {{Qt::Key_1, {}}, {Qt::Key_4, Qt::KeypadModifier}, {Qt::Key_J, {}}, {Qt::Key_Escape, {}}, {Qt::Key_Space, {}}, {Qt::Key_Return, Qt::ControlModifier}}},
    {"intro over the welcome screen", [](KeysTest& t) { t.ui.screens->show(Screen::Intro); },
     {{Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_1, {}}, {Qt::Key_Escape, {}}}},
    {"farewell", [](KeysTest& t) {
         t.w.window->farewell().begin();
         t.ui.timers.farewell->stop(); // the program would end on its tick
     },
     {{Qt::Key_Return, {}}, {Qt::Key_Escape, {}}, {Qt::Key_J, {}}}},
    {"new-game panel", [](KeysTest& t) { t.press(Qt::Key_Return); },
     {{Qt::Key_Escape, {}}, {Qt::Key_1, {}}, {Qt::Key_J, {}}}},
    {"category panel of round 1", [](KeysTest& t) { t.startGame(); },
     {{Qt::Key_1, {}}, {Qt::Key_J, {}}, {Qt::Key_Return, {}}, {Qt::Key_Escape, {}}}},
    {"question", [](KeysTest& t) { t.startGame(); t.showQuestion(); },
     {{Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, {}}, {Qt::Key_5, {}}, {Qt::Key_1, Qt::ControlModifier}, {Qt::Key_J, Qt::AltModifier}}},
    {"question, both jokers used", [](KeysTest& t) {
         // The first J takes the left joker; the right answer leads to round 2, where the second J
         // takes the right one.
         t.startGame(); t.showQuestion(); t.press(Qt::Key_J);
         t.press(t.keyOf(t.ui.play.answerFields[0])); t.showQuestion(); t.press(Qt::Key_J);
     }, {{Qt::Key_J, {}}}},
    {"question, the right joker used and the left one blocked", [](KeysTest& t) {
         // The right joker has to be clicked, because J would take the left one first.
         t.startGame(); t.showQuestion(); ASSERT_TRUE(clickLikePlayer(t.ui.play.rightJoker));
     }, {{Qt::Key_J, {}}}},
    {"\"Richtig\", before the next round", [](KeysTest& t) { t.startGame(); t.showQuestion(); t.press(t.keyOf(t.ui.play.answerFields[0])); },
     {{Qt::Key_1, {}}, {Qt::Key_2, {}}, {Qt::Key_3, {}}, {Qt::Key_4, {}}, {Qt::Key_J, {}}}},
    {"\"Falsch\", before the end screen", [](KeysTest& t) { t.startGame(); t.showQuestion(); t.press(t.keyOf(t.ui.play.answerFields[3])); },
     {{Qt::Key_1, {}}, {Qt::Key_4, {}}, {Qt::Key_J, {}}, {Qt::Key_Return, {}}}},
    {"end screen", [](KeysTest& t) { t.openEndScreen(); },
     {{Qt::Key_1, {}}, {Qt::Key_J, {}}, {Qt::Key_Escape, {}}}},
};

// A fresh window for each case of the table.
struct FreshWindow : KeysTest {
    // GoogleTest leaves TestBody pure virtual and TEST_F normally fills it in. The empty body
    // allows a fixture to be created as a plain local object.
    void TestBody() override {}
};

TEST(KeysNothing, AKeyWhereItHasNothingToPressChangesNothing)
{
    for (const Case& c : NothingCases) {
        FreshWindow t;
        // GoogleTest calls SetUp only for tests it runs itself. Without this call the intro would
        // still cover the welcome screen.
        t.SetUp();
        c.setUp(t);
        for (const auto& [key, modifiers] : c.keys) {
            SCOPED_TRACE(testing::Message() << c.where << ", key " << QKeySequence(key).toString().toStdString());
            // Taken anew before each key, so a difference belongs to that key alone.
            const QStringList before = everythingShown(t.ui, t.game);
            t.press(key, modifiers);
            EXPECT_EQ(everythingShown(t.ui, t.game), before);
        }
    }
}

TEST_F(KeysTest, ADigitForAPlaceWhoseAnswerAJokerTookChangesNothing)
{
    startGame();
    showQuestion();
    press(Qt::Key_J);
    // The joker leaves two fields visible, so the loop checks the two hidden ones. They keep their
    // position, which is how keyOf still finds their digit.
    for (Label* field : ui.play.answerFields) {
        if (field->isVisible())
            continue;
        const QStringList before = everythingShown(ui, game);
        press(keyOf(field));
        EXPECT_EQ(everythingShown(ui, game), before) << field->objectName().toStdString();
    }
}

TEST_F(KeysTest, AKeyHeldDownAnswersOnce)
{
    startGame();
    showQuestion();
    // Looked up before the answer is given, while the field is known to lie in this place.
    const Qt::Key right = keyOf(ui.play.answerFields[0]);
    press(right);
    ASSERT_EQ(game.round(), 2);
    showQuestion();
    const QStringList before = everythingShown(ui, game);
    // The key still held: its repeats reach the next question.
    QKeyEvent repeat(QEvent::KeyPress, keyOf(ui.play.answerFields[1]), Qt::NoModifier, QString(), true);
    // The repeat carries a wrong answer's key, so taking it would end the game and show in the
    // comparison. The event is built by hand to set its auto-repeat flag; sendEvent delivers it at
    // once and leaves ownership here.
    QApplication::sendEvent(ui.window, &repeat);
    EXPECT_EQ(everythingShown(ui, game), before);
}

// Keys that wait while an outcome plays come afterwards and are held back as clicks are.
TEST_F(KeysTest, KeysWaitingDuringAnOutcomeChangeNothing)
{
    startGame();
    showQuestion();
    // Read before the answer, as the score must afterwards be exactly this amount, counted once.
    const int points = game.pointsToWin();
    const Qt::Key wrong = keyOf(ui.play.answerFields[1]);
    for (Qt::Key key : {wrong, Qt::Key_J})
        QCoreApplication::postEvent(ui.window, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));

    press(keyOf(ui.play.answerFields[0]));
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
    // Delivers the two posted keys, which Qt's queue owns until then. Had the wrong digit counted,
    // the verdict and the field's colour would show it; had J counted, a joker and two fields
    // would be gone.
    runWaitingEvents();
    EXPECT_EQ(game.round(), 2);
    EXPECT_EQ(game.score(), points);
    EXPECT_FALSE(ui.play.wrongVerdict->isVisible());
    EXPECT_TRUE(isColour(ui.play.answerFields[1], 0x00404040));
    EXPECT_EQ(game.jokersLeft(), 2);
    EXPECT_TRUE(ui.play.leftJoker->isVisible());
    EXPECT_TRUE(ui.play.answerFields[1]->isVisible() && ui.play.answerFields[2]->isVisible() && ui.play.answerFields[3]->isVisible());
    EXPECT_EQ(w.fakes.cues.played, QStringList{Cue::Right});
}

TEST_F(KeysTest, F8StillSwitchesFromTheNameBoxAndDuringAQuestion)
{
    press(Qt::Key_Return);
    ui.newGame.nameBox->setFocus();
    press(Qt::Key_F8);
    EXPECT_EQ(w.window->fullScreen().mode(), 1);
    // Return still means "OK" after the switch, so the game starts at the new size.
    press(Qt::Key_Return);
    showQuestion();
    press(Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(w.window->fullScreen().mode(), 0);
    // Switching back must leave the running question open.
    EXPECT_TRUE(game.questionOpen());
}

} // namespace
