/*
 * Draws as the Fusion style does, then adds an outline in the window text colour around check box
 * indicators.
 */
#include "soundboxstyle.h"
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

SoundBoxStyle::SoundBoxStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

void SoundBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    if (element != PE_IndicatorCheckBox)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(option->palette.color(QPalette::WindowText));
    painter->setBrush(Qt::NoBrush);
    // A one-pixel pen paints one pixel beyond the rectangle's width and height, so a 13-pixel box
    // is outlined as 12.
    painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
    painter->restore();
}
