#pragma once
// The look of the "Sound" box: Fusion's box and tick, and an edge in the box's fore colour, so
// that the box shows on the black panel whether it is ticked or not. Fusion draws the edge a
// shade darker than the back colour, which on black is black.
#include <QProxyStyle>

class SoundBoxStyle : public QProxyStyle {
    Q_OBJECT
public:
    SoundBoxStyle();
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    // The box and its gap to the text grow with the stage, as the text does.
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
