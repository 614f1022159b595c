#include "line.h"
#include <QPainter>
#include <algorithm>

namespace {
constexpr double LineWidthTwips = 30; // two pixels
}

Line::Line(QWidget* parent) : Element(parent)
{
    // A line is drawn on its container and takes no input: a click or a pointer move on it
    // reaches what lies beneath, the answer field it frames.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::setEnds(double x1, double y1, double x2, double y2)
{
    const double left = std::min(x1, x2), top = std::min(y1, y2);
    const double width = std::max(std::abs(x2 - x1), LineWidthTwips);
    const double height = std::max(std::abs(y2 - y1), LineWidthTwips);
    placeTwips(left, top, width + (x1 == x2 ? 0 : LineWidthTwips), height + (y1 == y2 ? 0 : LineWidthTwips));
}

void Line::setColor(const QColor& c)
{
    color_ = c;
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), color_);
}
