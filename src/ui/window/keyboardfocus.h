#pragma once
// The keyboard's focus: Tab and Shift+Tab walk the buttons, links, answers and boxes of the
// screen shown in reading order, round and round. When the game takes away or covers what has
// the focus (an answer given, a panel closed), the focus goes nowhere rather than hopping over
// the parts as they go, which a screen reader would read out one by one: the window takes it
// back, and the next Tab starts at the top of the screen. A panel that opens takes the focus to
// its first part, so a screen reader names the panel with it; when it closes, the focus goes back
// to the part that opened it.
#include "elements.h"
#include "screen.h"
#include <QObject>
#include <QPointer>

class KeyboardFocus : public QObject {
    Q_OBJECT
public:
    // Every element that answers a click is reached by Tab from now on (not by a click, so the
    // mark shows only for the keyboard).
    explicit KeyboardFocus(Elements& ui);
    // Tab (forward) or Shift+Tab; always handled.
    bool move(bool forward);
    // The part that has the focus when Space or Enter would press it: shown, taking input and
    // on the screen shown; else none.
    Element* pressable() const;

private:
    // The answer with the focus shows it in its frame: its text fills its box.
    void markAnswerFrame(QWidget* focused);
    // A panel opened or closed: the focus goes into it, or back to its opener.
    void followScreen(Screen screen);
    QWidget* returnTo() const;
    QWidget* firstPart(Screen panel) const;

    struct Opened {
        Screen panel;
        QPointer<QWidget> opener;
    };
    QList<Opened> opened_; // the panels open now, bottom to top, with what opened each

    Elements& ui_;
    QColor frameColour_; // the frames' own colour
};
