#pragma once
// What a person reads on the screen shown, in the order they read it: the title and the texts,
// then the question, the answers by their places, the jokers and the points, and last the
// buttons. Lines, frames, the keys beside the answers and pictures that only decorate are not
// read. A screen reader gets the window's parts in this order, and Tab walks its buttons, links
// and boxes in the same order.
#include "elements.h"
#include "screen.h"
#include <QList>

namespace ReadingOrder {

// Everything read on that screen, shown or not, in reading order.
QList<QWidget*> ofScreen(const Elements& ui, Screen screen);
// What is read on the screen shown now: only what the player can see.
QList<QWidget*> shown(const Elements& ui);
// What Tab reaches on the screen shown now: the buttons, links, answers and boxes that are
// shown and take input, in reading order.
QList<QWidget*> focusable(const Elements& ui);
// The name of the screen shown for the stage, and for the panels that show more than one
// screen; empty for the others, which keep their own.
QString nameOf(const Elements& ui, const QWidget* panel);
// The four answers from the top left to the bottom right.
std::array<Label*, 4> answersByPlace(const PlayScreen& play);
// Whether Tab, Space and Enter reach this part: it answers a click, or it is a box.
bool takesFocus(const QWidget* widget);

} // namespace ReadingOrder
