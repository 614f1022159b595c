#pragma once
// A straight line of the window, two pixels wide, horizontal or vertical.
#include "element.h"

class Line : public Element {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    void setEnds(double x1, double y1, double x2, double y2);
    void setColor(const QColor& c);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor color_;
};
