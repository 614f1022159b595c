#pragma once
// Full screen enlarges the whole stage evenly: this sets the stage's factor and gives every
// element of the window, and every plain widget placed in twips, its place, size and fonts at it.
#include <QRectF>
#include <QSize>

class QWidget;

namespace StageScaling {

// The largest factor at which the stage fits a screen of that size.
double fitting(QSize screen);
// Sets the factor and gives every element of the window its place, size and fonts at it.
void apply(QWidget* window, double factor);
// Places a plain widget (not an Element) in twips; it keeps that place at every factor. Give it
// its font first: that font is taken as the design font and grows with the factor.
void place(QWidget* widget, const QRectF& twips);
// Gives a widget placed before another place in twips, its design font kept.
void replace(QWidget* widget, const QRectF& twips);

} // namespace StageScaling
