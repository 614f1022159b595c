#pragma once
// How large the stage is shown. In window mode the factor is 1 and an element of the layout
// stands at twips / 15 pixels; in full screen the whole stage is enlarged evenly, and every
// element stands at round(twips / 15 x factor) pixels. The factor lives here and nowhere else;
// the window sets it and gives every element its place at it (StageScaling).
//
// What takes part by itself: every Element (its place and size), the fonts of the layout's
// labels (refitted to their boxes at each factor), lines (their width is their size), pictures
// (painted afresh at their shown size and the screen's pixel ratio, once per size, and cached),
// the time bar and the dissolve (both work in twips), and plain widgets the window places.
// A widget that paints itself takes part by painting in proportion to its own rect(), never in
// fixed pixels, and by taking its fonts from font(); it is repainted when the factor changes.
#include <QFont>
#include <QRect>

namespace StageScale {

double factor();
void setFactor(double factor);

// Twips to pixels at the present factor: a length, or a box edge by edge.
int pixels(double twips);
QRect pixels(const QRectF& twips);
// A font of the layout, given at its design size, at the present factor.
QFont font(const QFont& design);

} // namespace StageScale
