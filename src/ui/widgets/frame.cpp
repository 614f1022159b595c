#include "frame.h"
#include <QPainter>

Frame::Frame(QWidget* parent) : Element(parent)
{
    // A panel paints all of itself: what lies beneath it need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), back_);
}
