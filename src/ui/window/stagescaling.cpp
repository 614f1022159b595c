#include "stagescaling.h"
#include "element.h"
#include "stagescale.h"
#include "windowsizes.h"
#include <QHash>
#include <QWidget>
#include <algorithm>

namespace {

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

} // namespace

namespace StageScaling {

double fitting(QSize screen)
{
    const QSize stage = WindowSizes::stagePixels();
    return std::min(double(screen.width()) / stage.width(), double(screen.height()) / stage.height());
}

void apply(QWidget* window, double factor)
{
    StageScale::setFactor(factor);
    for (Element* e : window->findChildren<Element*>())
        e->rescale();
    for (auto it = plainPlaces().cbegin(); it != plainPlaces().cend(); ++it) {
        if (it.key()->window() != window)
            continue;
        it.key()->setGeometry(StageScale::pixels(it->twips));
        it.key()->setFont(StageScale::font(it->design));
    }
    window->update();
}

void place(QWidget* widget, const QRectF& twips)
{
    if (!plainPlaces().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { plainPlaces().remove(widget); });
    plainPlaces()[widget] = {twips, widget->font()};
    widget->setGeometry(StageScale::pixels(twips));
    widget->setFont(StageScale::font(widget->font()));
}

} // namespace StageScaling
