#include "playkeys.h"
#include "answerlayouts.h"
#include "screenstate.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <algorithm>

namespace {

using Pressed = Element* (*)(const Elements&, const AnswerBoard&);

template <AnswerLayouts::Slot slot> Element* fieldIn(const Elements&, const AnswerBoard& board)
{
    return board.fieldAt(slot);
}

// The left joker while it can be clicked, else the right one.
Element* joker(const Elements& ui, const AnswerBoard&)
{
    Image* left = ui.play.leftJoker;
    return ui.screens->shows(left) && left->isEnabled() ? left : ui.play.rightJoker;
}

// An answer of a practice's verdict keeps the focus it was answered with, but its question is
// closed: it takes no press, and Enter goes on as the verdict's key.
bool closedAnswer(const Elements& ui, const Element* focused)
{
    const auto& fields = ui.play.answerFields;
    return ui.screens->current() == Screen::PracticeAnswered
        && std::find(fields.begin(), fields.end(), focused) != fields.end();
}

struct KeyRow {
    Screen screen;
    Qt::Key key;
    Pressed pressed;
};

// Digits on the keypad come with the same key codes; Enter is the keypad's Return.
const KeyRow Keys[] = {
    {Screen::Question, Qt::Key_1, fieldIn<AnswerLayouts::TopLeft>},
    {Screen::Question, Qt::Key_2, fieldIn<AnswerLayouts::TopRight>},
    {Screen::Question, Qt::Key_3, fieldIn<AnswerLayouts::BottomLeft>},
    {Screen::Question, Qt::Key_4, fieldIn<AnswerLayouts::BottomRight>},
    {Screen::Question, Qt::Key_J, joker},
    {Screen::Practice, Qt::Key_1, fieldIn<AnswerLayouts::TopLeft>},
    {Screen::Practice, Qt::Key_2, fieldIn<AnswerLayouts::TopRight>},
    {Screen::Practice, Qt::Key_3, fieldIn<AnswerLayouts::BottomLeft>},
    {Screen::Practice, Qt::Key_4, fieldIn<AnswerLayouts::BottomRight>},
    {Screen::PracticeAnswered, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.nextButton; }},
    {Screen::PracticeAnswered, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.nextButton; }},
    {Screen::PracticeDone, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.againButton; }},
    {Screen::PracticeDone, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.againButton; }},
    {Screen::PracticeDone, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.endButton; }},
    {Screen::PracticeChoice, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.backButton; }},
    {Screen::Statistics, Qt::Key_U, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.startButton; }},
    {Screen::Statistics, Qt::Key_Udiaeresis, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.practice.startButton; }},
    {Screen::Welcome, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.startButton; }},
    {Screen::Welcome, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.startButton; }},
    {Screen::NewGame, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.newGame.okButton; }},
    {Screen::NewGame, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.newGame.okButton; }},
    {Screen::Rules, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.rules.backButton; }},
    {Screen::Highscore, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.highscore.backButton; }},
    {Screen::Info, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.info.backButton; }},
    {Screen::Highscore, Qt::Key_S, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.highscore.statisticsButton; }},
    {Screen::Statistics, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.statistics.backButton; }},
    // Esc answers "Nein" while "Verlauf löschen" asks.
    {Screen::ClearingHistory, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.statistics.cancelButton; }},
    {Screen::NewGame, Qt::Key_F2, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.newGame.setsButton; }},
    {Screen::Sets, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.sets.backButton; }},
    // Esc answers "Nein" while "Entfernen" or replacing a set asks.
    {Screen::SetQuestion, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.sets.cancelButton; }},
    {Screen::Review, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.review.backButton; }},
    // Esc answers "Nein" while the editor asks (in the editor itself Esc first takes back a cell's edit).
    {Screen::SetEditorQuestion, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.editor.cancelButton; }},
    // R over the open Rückblick is taken and does nothing, like a click on its covered button.
    {Screen::Review, Qt::Key_R, [](const Elements&, const AnswerBoard&) -> Element* { return nullptr; }},
    {Screen::EndOfGame, Qt::Key_R, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.reviewButton; }},
    {Screen::Welcome, Qt::Key_R, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.reviewButton; }},
    {Screen::NewGame, Qt::Key_F3, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.startButton; }},
    {Screen::ClassLobby, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.goButton; }},
    {Screen::ClassLobby, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.goButton; }},
    {Screen::ClassLobby, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.backButton; }},
    {Screen::ClassLobby, Qt::Key_T, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.teams.moveButton; }},
    {Screen::ClassLobby, Qt::Key_M, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.lesson.extraTimeButton; }},
    // "Ohne Uhr": Enter ends the round; with the clock its button is not shown and Enter does nothing.
    {Screen::ClassQuestion, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.lesson.endRoundButton; }},
    {Screen::ClassQuestion, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.lesson.endRoundButton; }},
    {Screen::ClassVerdict, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.nextButton; }},
    {Screen::ClassVerdict, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.nextButton; }},
    // Esc answers "Nein" while "Klassenquiz beenden?" asks.
    {Screen::ClassQuit, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.cancelButton; }},
    // "Anna kommt zurück?": J lets the device into the seat, N does not; Esc leaves "Entfernen".
    {Screen::ClassLobby, Qt::Key_J, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.letInButton; }},
    {Screen::ClassLobby, Qt::Key_N, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.keepOutButton; }},
    {Screen::ClassQuestion, Qt::Key_J, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.letInButton; }},
    {Screen::ClassQuestion, Qt::Key_N, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.keepOutButton; }},
    {Screen::ClassVerdict, Qt::Key_J, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.letInButton; }},
    {Screen::ClassVerdict, Qt::Key_N, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.keepOutButton; }},
    // "Klassenquiz fortsetzen?": J opens the room again, N keeps its rounds as an ended game.
    {Screen::ClassResume, Qt::Key_J, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.classResume.yesButton; }},
    {Screen::ClassResume, Qt::Key_N, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.classResume.noButton; }},
    {Screen::ClassRemove, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.removalBackButton; }},
    {Screen::ClassBonus, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.bonusNextButton; }},
    {Screen::ClassBonus, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.bonusNextButton; }},
    {Screen::ClassEnd, Qt::Key_Escape, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.klass.endButton; }},
    {Screen::EndOfGame, Qt::Key_Return, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.playAgainButton; }},
    {Screen::EndOfGame, Qt::Key_Enter, [](const Elements& ui, const AnswerBoard&) -> Element* { return ui.welcome.playAgainButton; }},
};

// Shift is part of typing; with Ctrl, Alt or Meta a key is a shortcut of the desktop's, not the game's.
bool plain(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

}

PlayKeys::PlayKeys(Elements& ui, AnswerBoard& board, const KeyboardFocus& focus)
    : ui_(ui), board_(board), focus_(focus)
{
}

void PlayKeys::switchOn() { qApp->installEventFilter(this); }

// A Schätzfrage's box takes what is typed into it and Enter; Esc and the function keys stay the game's.
static bool typedIntoEstimate(const Elements& ui, int key)
{
    const QLineEdit* box = ui.estimate.box;
    // The window's focus, whether or not the desktop counts the window as active (hasFocus would not).
    return box && box->window()->focusWidget() == box && box->isVisible() && key != Qt::Key_Escape
        && !(key >= Qt::Key_F1 && key <= Qt::Key_F35);
}

bool PlayKeys::pressKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (!plain(modifiers) || typedIntoEstimate(ui_, key))
        return false;
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (Element* focused = focus_.pressable(); focused && !closedAnswer(ui_, focused)) {
            focused->click();
            return true;
        }
    }
    // The answered question and the game's end keep the question's keys, which the locked
    // answers and the jokers then refuse.
    const Screen screen = boardScreen(ui_.screens->current());
    for (const KeyRow& row : Keys) {
        if (row.screen != screen || row.key != key)
            continue;
        // Pressed as a click would reach it: only while it is shown and takes clicks.
        Element* element = row.pressed(ui_, board_);
        if (element && ui_.screens->shows(element) && element->isEnabled())
            element->click();
        return true;
    }
    return false;
}

bool PlayKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (!w || w->window() != ui_.window)
        return false;
    // A team's name in the lobby takes every key but Tab while it is typed in: Enter takes the name.
    const bool teamName = qobject_cast<QLineEdit*>(w) && w->parentWidget() == ui_.klass.lobby;
    if (teamName && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab)
        return false;
    // Held down, the keys that move through the Rückblick's rounds go on moving.
    if (moveThroughRounds(key->key(), key->modifiers()))
        return true;
    // Any other key held down counts once: its repeats would answer the next question too.
    if (key->isAutoRepeat())
        return false;
    if (pickRound(key->key(), key->modifiers()))
        return true;
    return pressKey(key->key(), key->modifiers());
}

bool PlayKeys::moveThroughRounds(int key, Qt::KeyboardModifiers modifiers)
{
    return plain(modifiers) && ui_.screens->current() == Screen::Review && ui_.review.rounds->takeKey(key);
}

// X ticks the chosen round of a class game's Rückblick in or out, wherever the focus is, as the
// arrows choose it (Space and Enter stay with the focused button).
bool PlayKeys::pickRound(int key, Qt::KeyboardModifiers modifiers)
{
    ReviewList* list = ui_.review.rounds;
    return key == Qt::Key_X && plain(modifiers) && ui_.screens->current() == Screen::Review
        && list->togglePick(list->chosen());
}
