#include "stagescaling.h"
#include "element.h"
#include "stagescale.h"
#include "windowsizes.h"
#include <QHash>
#include <QHeaderView>
#include <QTreeView>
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

// The style sheet gives a list's headings a font of their own when it is polished, which then
// no longer follows the list's: they are given the list's font with it.
void setScaledFont(QWidget* widget, const QFont& design)
{
    const QFont font = StageScale::font(design);
    widget->setFont(font);
    if (auto* tree = qobject_cast<QTreeView*>(widget))
        tree->header()->setFont(font);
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
        setScaledFont(it.key(), it->design);
    }
    window->update();
}

void place(QWidget* widget, const QRectF& twips)
{
    if (!plainPlaces().contains(widget))
        QObject::connect(widget, &QObject::destroyed, [widget] { plainPlaces().remove(widget); });
    plainPlaces()[widget] = {twips, widget->font()};
    widget->setGeometry(StageScale::pixels(twips));
    setScaledFont(widget, widget->font());
}

void replace(QWidget* widget, const QRectF& twips)
{
    if (!plainPlaces().contains(widget))
        return place(widget, twips);
    plainPlaces()[widget].twips = twips;
    widget->setGeometry(StageScale::pixels(twips));
}

} // namespace StageScaling
