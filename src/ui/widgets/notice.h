#pragma once
// What the game tells a screen reader as it happens: the new question, the verdict, the time
// running out, the end of the game. It shows nothing on screen; each notice appears anew, which
// a screen reader announces, and its name carries the words.
#include "element.h"

class Notice : public Element {
    Q_OBJECT
public:
    explicit Notice(QWidget* parent);
    void announce(const QString& text);
    // Silent again: nothing left over from the last game is read.
    void clear();
    QString text() const { return accessibleName(); }
};
