#include "element.h"
#include "stagescale.h"
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <cmath>

Element::Element(QWidget* parent) : QWidget(parent)
{
    // An element keeps the pointer to itself, also while it is blocked: a disabled widget would
    // hand its clicks and moves on to its container, whose move clears the answers' highlight.
    setAttribute(Qt::WA_NoMousePropagation);
}

bool Element::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Element::clicked));
}

void Element::Move(double left, double top)
{
    left_ = left;
    top_ = top;
    applyGeometry();
}

void Element::Resize(double width, double height)
{
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    applyGeometry();
}

void Element::Place(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    Resize(width, height);
}

void Element::rescale()
{
    applyGeometry();
    update();
}

void Element::applyGeometry()
{
    using StageScale::pixels;
    setGeometry(pixels(left_), pixels(top_), pixels(width_), pixels(height_));
}

void Element::mousePressEvent(QMouseEvent* e)
{
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

// A click is a press and a release of the left button over the same element.
void Element::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

// The second press of a double-click is no second click. It may land on another element than
// the first: "Start" lies where "Noch mal" was, which the first click has hidden.
void Element::mouseDoubleClickEvent(QMouseEvent* e)
{
    pressed_ = false;
    e->accept();
}

void Element::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    emit pointerMoved();
}

// A yellow frame with a dark edge inside it: it shows on the black stage, on the grey and the
// lit answers and on the coloured buttons alike.
void Element::paintFocusMark(QPainter& painter) const
{
    if (!hasFocus())
        return;
    const int line = std::max(2, int(std::lround(2 * StageScale::factor())));
    const int edge = std::max(1, line / 2);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QRegion yellow(rect());
    yellow -= QRegion(rect().adjusted(line, line, -line, -line));
    QRegion dark(rect().adjusted(line, line, -line, -line));
    dark -= QRegion(rect().adjusted(line + edge, line + edge, -line - edge, -line - edge));
    for (const QRect& r : yellow)
        painter.fillRect(r, QColor(255, 255, 0));
    for (const QRect& r : dark)
        painter.fillRect(r, QColor(0, 0, 0));
    painter.restore();
}
