/*
 * Fills the whole panel with one colour and repaints when it changes.
 */
#include "frame.h"
#include <QPainter>

Frame::Frame(QWidget* parent) : Element(parent) {}

void Frame::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), back_);
}
