#pragma once
// The arrow of a choice box, painted by the game at the box's size: the style's own arrow keeps
// a few pixels whatever the box's size, and so is lost at full screen, where the box, its text
// and everything around it grow with the stage. It stands in the box's drop-down part, leaves
// every click to the box and takes the colour of the box's text.
#include <QWidget>

class QComboBox;

class ChoiceArrow : public QWidget {
    Q_OBJECT
public:
    // Gives the box its arrow; the box's style sheet keeps the drop-down part free of its own.
    static void give(QComboBox* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    explicit ChoiceArrow(QComboBox* box);
    void follow();

    QComboBox* box_;
};
