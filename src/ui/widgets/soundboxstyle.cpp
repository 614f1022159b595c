/*
 * Draws the check box through Fusion and paints its own edge over the indicator. The focus frame
 * is replaced by the game's mark, and the metrics of the indicator and its gap follow the stage's
 * factor.
 */
#include "soundboxstyle.h"
#include "focusmark.h"
#include "stagescale.h"
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <cmath>

// The proxy style takes ownership of the Fusion style made here.
SoundBoxStyle::SoundBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SoundBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    // The keyboard's focus is marked round the whole box as on every part of the game.
    if (element == PE_FrameFocusRect) {
        if (widget)
            paintFocusMark(*painter, widget->rect());
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    const int edge = std::max(1, int(std::lround(StageScale::factor())));
    const QColor colour = option->palette.color(QPalette::WindowText);
    const QRect r = option->rect;
    painter->fillRect(r.left(), r.top(), r.width(), edge, colour);
    // bottom() is the last row inside the rectangle, hence the + 1: with top 0, height 20 and edge
    // 2 the strip starts at 18 and fills rows 18 and 19.
    painter->fillRect(r.left(), r.bottom() + 1 - edge, r.width(), edge, colour);
    painter->fillRect(r.left(), r.top(), edge, r.height(), colour);
    painter->fillRect(r.right() + 1 - edge, r.top(), edge, r.height(), colour);
    painter->restore();
}

int SoundBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // Fusion's own value is the base: 13 at factor 1.5 gives 19.5, rounded to 20.
    const int metricAtScale1 = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
        return int(std::lround(metricAtScale1 * StageScale::factor()));
    default:
        return metricAtScale1;
    }
}
