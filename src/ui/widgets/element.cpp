#include "element.h"
#include "focusmark.h"
#include "stagescale.h"
#include <QMetaMethod>
#include <QMouseEvent>

Element::Element(QWidget* parent) : QWidget(parent)
{
    // An element keeps the pointer to itself, also while it is blocked: a disabled widget would
    // hand its clicks and moves on to its container, whose move clears the answers' highlight.
    setAttribute(Qt::WA_NoMousePropagation);
}

Element* Element::beingClicked_ = nullptr;

Element* Element::beingClicked() { return beingClicked_; }

void Element::click()
{
    Element* const outer = beingClicked_; // a click may press another element in turn
    beingClicked_ = this;
    emit clicked();
    beingClicked_ = outer;
}

bool Element::takesClicks() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&Element::clicked));
}

void Element::moveTwips(double left, double top)
{
    left_ = left;
    top_ = top;
    applyGeometry();
}

void Element::resizeTwips(double width, double height)
{
    width_ = std::max(0.0, width);
    height_ = std::max(0.0, height);
    applyGeometry();
}

void Element::placeTwips(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    resizeTwips(width, height);
}

void Element::rescale()
{
    applyGeometry();
    update();
}

void Element::applyGeometry()
{
    setGeometry(StageScale::pixels(twipsRect()).marginsAdded(outset()));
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
        this->click();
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

void Element::paintFocusMark(QPainter& painter) const
{
    if (hasFocus())
        ::paintFocusMark(painter, rect());
}
