#pragma once
// The "Sound" box of the new-game panel. Like every element of the game it takes the second
// press of a double-click as no second click, so a double-click turns the setting once.
#include <QCheckBox>

class SoundBox : public QCheckBox {
    Q_OBJECT
public:
    SoundBox(const QString& text, QWidget* parent);

protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};
