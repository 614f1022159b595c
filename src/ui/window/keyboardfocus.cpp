#include "keyboardfocus.h"
#include "focusmark.h"
#include "readingorder.h"
#include "screenstate.h"
#include <QApplication>

KeyboardFocus::KeyboardFocus(Elements& ui) : ui_(ui), frameColour_(ui.play.answerFrames[0]->color())
{
    for (Element* element : ui_.window->findChildren<Element*>())
        if (element->takesClicks())
            element->setFocusPolicy(Qt::TabFocus);
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { markAnswerFrame(now); });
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
    if (focused && focused != ui_.window && (!focused->isEnabled() || !ui_.screens->shows(focused))) {
        ui_.window->setFocus(Qt::OtherFocusReason);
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
