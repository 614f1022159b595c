#pragma once
// The game's keys. A key presses the element the player would click for it on the screen shown,
// so it runs the same handler behind the same guards as the click. Like F8, the window sees
// every key before the element that has the focus; the keys it has no use for go on, so the
// name box still takes digits and letters. Space and Enter press the button, link or answer
// that has the keyboard's focus; Enter is the screen's own key only while none has it, so one
// Enter never presses two things.
#include "answerboard.h"
#include "elements.h"
#include "keyboardfocus.h"
#include <QObject>

class PlayKeys : public QObject {
    Q_OBJECT
public:
    PlayKeys(Elements& ui, AnswerBoard& board, const KeyboardFocus& focus);
    // Start-up switches the keys on together with key preview.
    void switchOn();
    // Returns true when the key belongs to the screen shown (pressed or, blocked, ignored).
    bool pressKey(int key, Qt::KeyboardModifiers modifiers);
    // The arrows, Page Up and Down, Home and End on the Rückblick: they move through its rounds.
    bool moveThroughRounds(int key, Qt::KeyboardModifiers modifiers);
    bool pickRound(int key, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Elements& ui_;
    AnswerBoard& board_;
    const KeyboardFocus& focus_;
};
