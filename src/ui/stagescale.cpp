/*
 * Keeps the one scale factor and converts twips and fonts with it. Apply stores a new factor
 * before anything is resized, because the elements and pixels read it; plain widgets are found
 * again through the table that place fills.
 */
#include "stagescale.h"
#include "element.h"
#include "units.h"
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

double factor_ = 1;

// Plain widgets placed in twips, with the font they were designed with.
struct PlainPlace {
    QRectF twips;
    QFont design;
};

QHash<QWidget*, PlainPlace>& plainPlaces()
{
    static QHash<QWidget*, PlainPlace> places;
    return places;
}

QRect pixelRect(const QRectF& twips)
{
    return {StageScale::pixels(twips.left()), StageScale::pixels(twips.top()), StageScale::pixels(twips.width()),
            StageScale::pixels(twips.height())};
}

} // namespace

namespace StageScale {

double factor() { return factor_; }

double fitting(QSize screen)
{
    // The tighter side decides: 1920 x 1080 allows 3.04 across but 2.36 down, so 2.36 is taken.
    return std::min(double(screen.width()) / StageSize.width(), double(screen.height()) / StageSize.height());
}

void apply(QWidget* window, double factor)
{
    factor_ = factor;
    for (Element* e : window->findChildren<Element*>())
        e->rescale();
    for (auto it = plainPlaces().cbegin(); it != plainPlaces().cend(); ++it) {
        // The table holds the widgets of every window.
        if (it.key()->window() != window)
            continue;
        it.key()->setGeometry(pixelRect(it->twips));
        it.key()->setFont(font(it->design));
    }
    window->update();
}

// At factor 2, 100 twips are 13.33 and become 13 pixels.
int pixels(double twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel * factor_)); }

QFont font(const QFont& design)
{
    QFont scaled = design;
    scaled.setPointSizeF(design.pointSizeF() * factor_);
    return scaled;
}

void place(QWidget* widget, const QRectF& twips)
{
    // Connected once per widget; without the removal, apply would reach a deleted widget.
    if (!plainPlaces().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { plainPlaces().remove(widget); });
    // The font is stored before it is scaled below.
    plainPlaces()[widget] = {twips, widget->font()};
    widget->setGeometry(pixelRect(twips));
    widget->setFont(font(widget->font()));
}

} // namespace StageScale
