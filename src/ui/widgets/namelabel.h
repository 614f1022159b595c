#pragma once
// A label of one line with a player's name in it (the five best, the podium): its caption is the
// whole line as a screen reader reads it, and it shows the line fitted to its width at the
// stage's scale (NameLine), the name cut with "…" before the points would be pushed away. A box
// two lines high gives a long name the first line and the points the second.
#include "label.h"
#include "nameline.h"

class NameLabel : public Label {
    Q_OBJECT
public:
    explicit NameLabel(QWidget* parent) : Label(parent) {}

    void setLine(const NameLine& line);
    void clearLine() { setLine(NameLine()); }
    // The line as the box draws it now.
    QString drawnText() override;

private:
    NameLine line_;
};
