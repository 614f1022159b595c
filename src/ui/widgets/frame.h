#pragma once
// A panel of the window (and the stage): a black box that holds and clips its elements.
#include "element.h"

class Frame : public Element {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent);
    void setBackColor(const QColor& c);
    QColor backColor() const { return back_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_{Qt::black};
};
