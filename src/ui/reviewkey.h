#pragma once
// The key R on the end screen opens the look back, as a click on its button does; wherever the
// button cannot be reached the key goes on to the element that has the focus. It is one key of
// its own so that it can join a table of the game's keys.
#include <QObject>

class ReviewPanel;
class QWidget;

class ReviewKey : public QObject {
    Q_OBJECT
public:
    ReviewKey(QWidget* window, ReviewPanel& panel);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    ReviewPanel& panel_;
};
