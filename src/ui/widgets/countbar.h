#pragma once
// How many chose an answer, under its field after a class round: a bar as long as that answer's
// share of those who answered, and the number beside it, large enough to read across a room.
#include "element.h"

class CountBar : public Element {
    Q_OBJECT
public:
    explicit CountBar(QWidget* parent);

    // `count` of `of` chose it; `right` paints the bar in the right answer's green.
    void setCount(int count, int of, bool right);
    int count() const { return count_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int count_ = 0;
    int of_ = 0;
    bool right_ = false;
};
