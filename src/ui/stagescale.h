#pragma once
// How large the stage is shown. In window mode the factor is 1 and an element of the layout
// stands at twips / 15 pixels; in full screen the whole stage (631 x 457 pixels) is enlarged
// evenly to the largest size that fits the screen, and every element stands at
// round(twips / 15 x factor) pixels. The factor lives here and nowhere else.
//
// What takes part by itself: every Element (its place and size), the fonts of the layout's
// labels (refitted to their boxes at each factor), lines (their width is their size), pictures
// (painted afresh at their shown size and the screen's pixel ratio, once per size, and cached),
// the time bar and the dissolve (both work in twips), and plain widgets placed with place().
// A widget that paints itself takes part by painting in proportion to its own rect(), never in
// fixed pixels, and by taking its fonts from font(); it is repainted when the factor changes.
#include <QFont>
#include <QRectF>
#include <QSize>

class QWidget;

namespace StageScale {

// The size of the window in window mode, which full screen enlarges as a whole.
inline constexpr QSize StageSize{631, 457};

double factor();
// The largest factor at which the stage fits a screen of that size.
double fitting(QSize screen);
// Sets the factor and gives every element of the window its place, size and fonts at it.
void apply(QWidget* window, double factor);

// Twips to pixels at the present factor.
int pixels(double twips);
// A font of the layout, given at its design size, at the present factor.
QFont font(const QFont& design);
// Places a plain widget (not an Element) in twips; it keeps that place at every factor. Give it
// its font first: that font is taken as the design font and grows with the factor.
void place(QWidget* widget, const QRectF& twips);

} // namespace StageScale
