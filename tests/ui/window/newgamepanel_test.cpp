// The new-game panel as a player meets it: which keys and buttons clear the name box's
// placeholder, and a sound box that can be seen on black whether it is ticked or not.
#include "testwindow.h"
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Placeholder = QStringLiteral("No Name");

struct NewGamePanelTest : ::testing::Test {
    TestWindow w;
    Elements& ui = w.ui;
    void SetUp() override
    {
        ui.screens->close(Screen::Intro);
        ASSERT_TRUE(clickLikePlayer(ui.welcome.startButton));
        ui.newGame.nameBox->setFocus();
        ui.newGame.nameBox->setCursorPosition(7);
    }
};

struct Key {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

TEST_F(NewGamePanelTest, KeysThatTypeNoCharacterLeaveThePlaceholder)
{
    const Key keys[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier},          {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier},
        {"Shift", Qt::Key_Shift, Qt::ShiftModifier},     {"Control", Qt::Key_Control, Qt::ControlModifier},
        {"Alt", Qt::Key_Alt, Qt::AltModifier},           {"Caps Lock", Qt::Key_CapsLock, Qt::NoModifier},
        {"Left", Qt::Key_Left, Qt::NoModifier},          {"Right", Qt::Key_Right, Qt::NoModifier},
        {"Up", Qt::Key_Up, Qt::NoModifier},              {"Down", Qt::Key_Down, Qt::NoModifier},
        {"Home", Qt::Key_Home, Qt::NoModifier},          {"F1", Qt::Key_F1, Qt::NoModifier},
        {"F5", Qt::Key_F5, Qt::NoModifier},              {"F12", Qt::Key_F12, Qt::NoModifier},
        {"Escape", Qt::Key_Escape, Qt::NoModifier},      {"Insert", Qt::Key_Insert, Qt::NoModifier},
    };
    for (const Key& k : keys) {
        ui.newGame.nameBox->setText(Placeholder);
        ui.newGame.nameBox->setFocus();
        QTest::keyClick(ui.newGame.nameBox, k.key, k.modifiers);
        EXPECT_EQ(ui.newGame.nameBox->text(), Placeholder) << k.name;
    }
}

TEST_F(NewGamePanelTest, EveryKeyThatTypesACharacterReplacesThePlaceholder)
{
    const struct { const char* name; Qt::Key key; QString text; } keys[] = {
        {"letter", Qt::Key_K, QStringLiteral("K")},
        {"umlaut", Qt::Key_Adiaeresis, QStringLiteral("ä")},
        {"digit", Qt::Key_7, QStringLiteral("7")},
        {"blank", Qt::Key_Space, QStringLiteral(" ")},
    };
    for (const auto& k : keys) {
        ui.newGame.nameBox->setText(Placeholder);
        ui.newGame.nameBox->setCursorPosition(7);
        QTest::sendKeyEvent(QTest::KeyAction::Click, ui.newGame.nameBox, k.key, k.text, Qt::NoModifier);
        EXPECT_EQ(ui.newGame.nameBox->text(), k.text) << k.name;
    }
}

TEST_F(NewGamePanelTest, OnlyTheLeftButtonClearsThePlaceholder)
{
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(ui.newGame.nameBox, button);
        QTest::mouseRelease(ui.newGame.nameBox, button);
        EXPECT_EQ(ui.newGame.nameBox->text(), Placeholder) << button;
    }
    QTest::mouseClick(ui.newGame.nameBox, Qt::LeftButton);
    EXPECT_EQ(ui.newGame.nameBox->text(), QString());
}

// "^" then "e" on a keyboard with dead keys, or a letter chosen in an input method: the composed
// letter arrives as committed text and replaces the placeholder as a typed letter does.
TEST_F(NewGamePanelTest, AComposedLetterReplacesThePlaceholder)
{
    QInputMethodEvent composing(QStringLiteral("^"), {});
    QCoreApplication::sendEvent(ui.newGame.nameBox, &composing);
    EXPECT_EQ(ui.newGame.nameBox->text(), Placeholder) << "nothing is typed while the letter is being composed";

    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("ê"));
    QCoreApplication::sendEvent(ui.newGame.nameBox, &committed);
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("ê"));

    QInputMethodEvent another;
    another.setCommitString(QStringLiteral("é"));
    QCoreApplication::sendEvent(ui.newGame.nameBox, &another);
    EXPECT_EQ(ui.newGame.nameBox->text(), QStringLiteral("êé")); // only the placeholder is cleared
}

// The sound box on the black panel: its box has an edge that shows in both states; the inside is
// black without the tick and carries the orange tick with it.
TEST_F(NewGamePanelTest, TheSoundBoxShowsItsEdgeOnBlackTickedOrNot)
{
    QStyleOptionButton option;
    option.initFrom(ui.newGame.soundBox);
    const QRect box = ui.newGame.soundBox->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, ui.newGame.soundBox);
    ASSERT_GE(box.width(), 8);
    ASSERT_GE(box.height(), 8);

    auto bright = [](QColor c) { return std::max({c.red(), c.green(), c.blue()}) >= 96; };
    // The share of bright pixels in a band two pixels deep along one side of the box.
    auto edgeShare = [&](const QImage& image, int side) {
        int lit = 0, all = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const bool inBand = side == 0 ? y <= box.top() + 1 : side == 1 ? y >= box.bottom() - 1
                                  : side == 2 ? x <= box.left() + 1 : x >= box.right() - 1;
                if (!inBand)
                    continue;
                ++all;
                lit += bright(image.pixelColor(x, y));
            }
        return double(lit) / all;
    };
    auto insideLit = [&](const QImage& image) {
        int lit = 0;
        for (int y = box.top() + 3; y <= box.bottom() - 3; ++y)
            for (int x = box.left() + 3; x <= box.right() - 3; ++x)
                lit += bright(image.pixelColor(x, y));
        return lit;
    };

    for (bool ticked : {false, true}) {
        ui.newGame.soundBox->setChecked(ticked);
        const QImage image = ui.newGame.soundBox->grab().toImage();
        for (int side = 0; side < 4; ++side)
            EXPECT_GE(edgeShare(image, side), 0.4) << (ticked ? "ticked" : "unticked") << ", side " << side;
        if (ticked)
            EXPECT_GT(insideLit(image), 4) << "the tick shows";
        else
            EXPECT_EQ(insideLit(image), 0) << "no tick";
    }
}

// Like every element of the game, the box takes the second press of a double-click as no second
// click: the setting turns once, and it is written once.
TEST_F(NewGamePanelTest, ADoubleClickOnTheSoundBoxTurnsItOnce)
{
    QWidget* window = ui.window;
    QCheckBox* box = ui.newGame.soundBox;
    for (const bool ticked : {true, false}) {
        box->setChecked(ticked);
        int turns = 0;
        const auto counter = QObject::connect(box, &QCheckBox::toggled, [&turns] { ++turns; });
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, box->mapTo(window, box->rect().center()));
        QObject::disconnect(counter);
        EXPECT_EQ(box->isChecked(), !ticked) << "ticked before: " << ticked;
        EXPECT_EQ(turns, 1) << "ticked before: " << ticked;
    }
}

} // namespace
