#include "keyboardfocus.h"
#include "focusmark.h"
#include "readingorder.h"
#include "screenstate.h"
#include <QApplication>

namespace {
// The widget that holds a panel's parts.
QWidget* panelWidget(const Elements& ui, Screen panel)
{
    switch (panel) {
    case Screen::Highscore: return ui.highscore.panel;
    case Screen::Rules: return ui.rules.panel;
    case Screen::Info: return ui.info.panel;
    case Screen::Review: return ui.review.panel;
    case Screen::Statistics: return ui.statistics.panel;
    case Screen::ClearingHistory: return ui.statistics.confirmation;
    case Screen::Sets: return ui.sets.panel;
    case Screen::SetQuestion: return ui.sets.confirmation;
    case Screen::SetEditor: return ui.editor.panel;
    case Screen::SetEditorQuestion: return ui.editor.confirmation;
    case Screen::PracticeChoice: return ui.practice.choicePanel;
    case Screen::ClassQuit: return ui.klass.confirmation;
    case Screen::ClassRemove: return ui.klass.removal;
    case Screen::ClassResume: return ui.classResume.panel;
    case Screen::Farewell: return ui.farewell.panel;
    default: return nullptr;
    }
}
}

KeyboardFocus::KeyboardFocus(Elements& ui) : ui_(ui), frameColour_(ui.play.answerFrames[0]->color())
{
    for (Element* element : ui_.window->findChildren<Element*>())
        if (element->takesClicks()) {
            element->setFocusPolicy(Qt::TabFocus);
            element->rescale(); // a link makes room round its place for the focus mark
        }
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { markAnswerFrame(now); });
    connect(ui_.screens, &ScreenState::changed, this, &KeyboardFocus::followScreen);
}

void KeyboardFocus::followScreen(Screen screen)
{
    QWidget* back = returnTo();
    while (!opened_.isEmpty() && !ui_.screens->isOpen(opened_.last().panel))
        opened_.removeLast();
    if (panelWidget(ui_, screen) && (opened_.isEmpty() || opened_.last().panel != screen)) {
        QWidget* opener = Element::beingClicked();
        opened_.append({screen, opener ? opener : ui_.window->focusWidget()});
        back = firstPart(screen);
    } else if (!back && ReadingOrder::focusable(ui_).contains(ui_.window->focusWidget())) {
        return;
    }
    (back ? back : ui_.window)->setFocus(Qt::OtherFocusReason);
}

// Where the focus goes when panels have closed: to the part that opened the lowest of them, or,
// when that cannot take it ("Verlauf löschen" once the history is empty), to the first part of
// the panel shown now. None when no panel has closed.
QWidget* KeyboardFocus::returnTo() const
{
    QWidget* opener = nullptr;
    bool closed = false;
    for (qsizetype i = opened_.size() - 1; i >= 0 && !ui_.screens->isOpen(opened_.at(i).panel); --i) {
        opener = opened_.at(i).opener;
        closed = true;
    }
    if (!closed)
        return nullptr;
    if (opener && opener->isEnabled() && ui_.screens->shows(opener) && ReadingOrder::takesFocus(opener))
        return opener;
    return firstPart(ui_.screens->current());
}

// The first part of the panel in reading order that Tab reaches; none when it has none, and the
// window keeps the keys, so no covered part keeps them.
QWidget* KeyboardFocus::firstPart(Screen panel) const
{
    const QWidget* holder = panelWidget(ui_, panel);
    if (!holder)
        return nullptr;
    for (QWidget* part : ReadingOrder::focusable(ui_))
        if (holder->isAncestorOf(part))
            return part;
    return nullptr;
}

// Slot k of the answers (top left, top right, bottom left, bottom right) has lines 4k to 4k + 3.
void KeyboardFocus::markAnswerFrame(QWidget* focused)
{
    const std::array<Label*, 4> places = ReadingOrder::answersByPlace(ui_.play);
    for (std::size_t place = 0; place < places.size(); ++place)
        for (std::size_t side = 0; side < 4; ++side)
            ui_.play.answerFrames[4 * place + side]->setColor(places[place] == focused ? focusFrameColour() : frameColour_);
}

bool KeyboardFocus::move(bool forward)
{
    const QList<QWidget*> order = ReadingOrder::focusable(ui_);
    QWidget* focused = ui_.window->focusWidget();
    const qsizetype at = order.indexOf(focused);
    // Hidden or blocked by the game: Qt asks for the next part, the player did not. The window
    // takes the keys back.
    // A panel that closed gives it straight back to what opened it.
    if (focused && focused != ui_.window && (!focused->isEnabled() || !ui_.screens->shows(focused))) {
        QWidget* back = returnTo();
        (back ? back : ui_.window)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (order.isEmpty())
        return true;
    const qsizetype count = order.size();
    const qsizetype next = at < 0 ? (forward ? 0 : count - 1) : (at + (forward ? 1 : count - 1)) % count;
    order.at(next)->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

Element* KeyboardFocus::pressable() const
{
    auto* element = qobject_cast<Element*>(ui_.window->focusWidget());
    return element && ReadingOrder::focusable(ui_).contains(element) ? element : nullptr;
}
