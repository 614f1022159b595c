/*
 * Keeps the stage's one factor and applies it to lengths, boxes and fonts.
 */
#include "stagescale.h"
#include "units.h"
#include <cmath>

namespace {
double factor_ = 1;
}

namespace StageScale {

double factor() { return factor_; }

void setFactor(double factor) { factor_ = factor; }

// Rounded once, after scaling: 615 twips at factor 1.5 are 61.5, so 62 pixels.
int pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel * factor_)); }

QRect pixels(const QRectF& twips)
{
    return {pixels(twips.left()), pixels(twips.top()), pixels(twips.width()), pixels(twips.height())};
}

QFont font(const QFont& design)
{
    QFont scaled = design;
    // The design font must be sized in points; one sized in pixels reports -1 here.
    scaled.setPointSizeF(design.pointSizeF() * factor_);
    return scaled;
}

} // namespace StageScale
