/*
 * Turns text into outlines and provides the gradients, shapes and the bird that the pictures are
 * put together from. Text passes from arial through textPath and fitted to a path in its final
 * place, which letter then paints in layers. The functions that return paths, fonts, gradients or
 * colours touch no painter; letter, gloss and hummingbird paint and restore the painter's state
 * afterwards. The bird's parts do not restore it: they rely on the scaling that hummingbird sets
 * up, and on its drawing order.
 */
#include "artkit.h"
#include <QPainter>
#include <QtMath>

namespace Art {

QFont arial(qreal pixelSize, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    // Qt accepts only pixel sizes above zero, so a very small size is raised to 1. Sizes are whole
    // pixels, which is why exact sizes are reached by scaling paths instead.
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    font.setItalic(italic);
    // Hinting would bend the glyphs to the pixel grid of the layout size, and that distortion
    // would be scaled along with the path.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPainterPath textPath(const QString& text, const QFont& font)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    // addText puts the baseline at y = 0, so the glyphs reach into negative y until they are
    // shifted.
    return path.translated(-bounds.topLeft());
}

QPainterPath fitted(const QPainterPath& path, const QRectF& box, Qt::Alignment align)
{
    const QRectF bounds = path.boundingRect();
    // An empty text, or a path without width or height, would lead to a division by zero below, so
    // it comes back unscaled and unplaced.
    if (bounds.isEmpty())
        return path;
    // The tighter direction decides. Bounds of 400 x 100 in a box of 200 x 80 give min(0.5, 0.8) =
    // 0.5, so the result is 200 x 50 with 15 left free above and below.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    const QSizeF size = bounds.size() * scale;
    qreal x = box.left() + (box.width() - size.width()) / 2;
    qreal y = box.top() + (box.height() - size.height()) / 2;
    // Centring is the default: the flags for centre contain neither left nor right, so x stays as
    // computed above. The same holds for y.
    if (align & Qt::AlignLeft)
        x = box.left();
    else if (align & Qt::AlignRight)
        x = box.right() - size.width();
    if (align & Qt::AlignTop)
        y = box.top();
    else if (align & Qt::AlignBottom)
        y = box.bottom() - size.height();
    // QTransform applies the last call first: the path's corner moves to the origin, is scaled
    // there, and then goes to (x, y). Another order would scale the offset too.
    QTransform t;
    t.translate(x, y);
    t.scale(scale, scale);
    t.translate(-bounds.left(), -bounds.top());
    return t.map(path);
}

QPainterPath fittedText(const QString& text, const QRectF& box, bool bold, bool italic, Qt::Alignment align)
{
    // Laid out at a large size so the glyph outlines keep their proportions when scaled down.
    return fitted(textPath(text, arial(200, bold, italic)), box, align);
}

// Sized by the capitals rather than by the glyph bounds, so words with and without descenders get
// letters of the same size and can share a baseline.
QPainterPath capitals(const QString& text, qreal capHeight, bool bold, bool italic, qreal squeeze)
{
    QPainterPath path;
    path.addText(0, 0, arial(100, bold, italic), text);
    // At 100 pixels a capital is 71.6 tall, so a capHeight of 35.8 gives a scale of 0.5.
    const qreal scale = capHeight / (100 * ArialCapHeight);
    path = QTransform::fromScale(scale * squeeze, scale).map(path);
    // Moved sideways only; a vertical shift would lose the baseline at y = 0.
    return path.translated(-path.boundingRect().left(), 0);
}

// Uses the same layout as capitals, so this value times capHeight times squeeze is the width
// capitals will produce. A caller can work out the squeeze from it beforehand.
qreal widthPerCapHeight(const QString& text, bool bold, bool italic)
{
    QPainterPath path;
    path.addText(0, 0, arial(100, bold, italic), text);
    return path.boundingRect().width() / (100 * ArialCapHeight);
}

void letter(QPainter& p, const QPainterPath& text, const Lettering& style)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the glyph edge and the fill later covers its inner half, so it is
    // twice as wide as the outline that stays visible: a width of 2 needs a pen of 4.
    const QPen outlinePen(style.outline, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (style.shadow.alpha() > 0) {
        const QPainterPath shadow = text.translated(style.shadowOffset);
        // The shadow gets the outline's pen as well, so it has the silhouette of the outlined
        // letters. Without an outline there must be no pen, because Qt still draws a pen of width
        // 0 as a hairline.
        p.setPen(style.outlineWidth > 0 ? QPen(style.shadow, style.outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
                                        : QPen(Qt::NoPen));
        p.setBrush(style.shadow);
        p.drawPath(shadow);
    }
    if (style.outlineWidth > 0) {
        p.setPen(outlinePen);
        p.setBrush(style.outline);
        p.drawPath(text);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(style.fill);
    p.drawPath(text);
    p.restore();
}

// Stops merely refers to the braced list at the call, so the colours are copied into the gradient
// while that list still exists.
static void addStops(QGradient& g, Stops stops)
{
    for (const auto& [at, colour] : stops)
        g.setColorAt(at, colour);
}

QLinearGradient vertical(qreal top, qreal bottom, Stops stops)
{
    // The coordinates are the painter's own, not relative to the shape, so callers pass the bounds
    // of what they fill. Beyond either end the last colour continues.
    QLinearGradient g(0, top, 0, bottom);
    addStops(g, stops);
    return g;
}

QLinearGradient horizontal(qreal left, qreal right, Stops stops)
{
    QLinearGradient g(left, 0, right, 0);
    addStops(g, stops);
    return g;
}

// Blends alpha as well. t runs from 0 (a) to 1 (b); 0.3 of the way from a red of 20 to 255 is
// about 90.
QColor mix(const QColor& a, const QColor& b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t, a.alphaF() + (b.alphaF() - a.alphaF()) * t);
}

void gloss(QPainter& p, const QPainterPath& shape, qreal strength)
{
    const QRectF r = shape.boundingRect();
    QPainterPath upper;
    // The insets follow the height: a shape 100 tall gets a strip starting 5 below its top, ending
    // at its middle and set in 8 at the sides.
    upper.addRoundedRect(r.adjusted(r.height() * 0.08, r.height() * 0.05, -r.height() * 0.08, -r.height() * 0.5),
                         r.height() * 0.3, r.height() * 0.3);
    p.save();
    p.setPen(Qt::NoPen);
    // A strength of 0.55 gives an alpha of 140 at the top and 16 at the middle. Above 1 the alpha
    // would leave QColor's range.
    p.setBrush(vertical(r.top(), r.center().y(), {{0, QColor(255, 255, 255, int(255 * strength))},
                                                  {1, QColor(255, 255, 255, int(30 * strength))}}));
    // The intersection keeps the sheen inside shapes that are narrower than their bounds, such as
    // a star.
    p.drawPath(upper.intersected(shape));
    p.restore();
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal turnDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        // Since y grows downwards, -90 degrees points the first tip straight up and positive turns
        // go clockwise. Five points give steps of 36 degrees: a tip at -90, a notch at -54, a tip
        // at -18.
        const qreal angle = qDegreesToRadians(turnDegrees - 90 + i * 180.0 / points);
        const QPointF at = centre + QPointF(std::cos(angle), std::sin(angle)) * radius;
        if (i == 0)
            path.moveTo(at);
        else
            path.lineTo(at);
    }
    path.closeSubpath();
    return path;
}

QPainterPath sparkle(QPointF c, qreal r)
{
    // The control points lie this close to the centre and pull the sides inwards. With r = 10 a
    // side passes through (3.6, -3.6) instead of (5, -5) on the straight line.
    const qreal w = r * 0.22;
    QPainterPath path;
    path.moveTo(c.x(), c.y() - r);
    path.quadTo(c.x() + w, c.y() - w, c.x() + r, c.y());
    path.quadTo(c.x() + w, c.y() + w, c.x(), c.y() + r);
    path.quadTo(c.x() - w, c.y() + w, c.x() - r, c.y());
    path.quadTo(c.x() - w, c.y() - w, c.x(), c.y() - r);
    path.closeSubpath();
    return path;
}

namespace {

// The parts of the hummingbird, in a box of 130 x 100 units, back to front.
void paintFarWingAndTail(QPainter& p, const QColor& body, const QPen& edge)
{
    // Far wing, behind the body.
    QPainterPath farWing;
    farWing.moveTo(70, 44);
    farWing.cubicTo(66, 26, 62, 12, 56, 2);
    farWing.cubicTo(64, 14, 76, 28, 80, 42);
    farWing.closeSubpath();
    p.setPen(edge);
    // Darkened so that it recedes behind the near wing.
    p.setBrush(mix(body, QColor(120, 200, 230), 0.5).darker(120));
    p.drawPath(farWing);

    // Tail: three feathers fanning down and back.
    QPainterPath tail;
    tail.moveTo(44, 66);
    tail.lineTo(14, 84);
    tail.lineTo(22, 86);
    tail.lineTo(10, 96);
    tail.lineTo(26, 92);
    tail.lineTo(24, 100);
    tail.lineTo(50, 76);
    tail.closeSubpath();
    p.setBrush(vertical(66, 100, {{0, body.darker(130)}, {1, body.darker(190)}}));
    p.drawPath(tail);
}

// Strokes the body with whatever pen is set on entry, so the caller sets the edge pen first. Belly
// and throat have no edge, and the painter is left without a pen.
void paintBody(QPainter& p, const QColor& body, const QColor& throat)
{
    const QColor dark = body.darker(190);
    const QColor light = body.lighter(150);
    // Body: from the crown along the back to the tail and back along the belly to the throat.
    QPainterPath bodyPath;
    bodyPath.moveTo(84, 27);
    bodyPath.cubicTo(72, 30, 58, 44, 42, 64);
    bodyPath.cubicTo(40, 70, 44, 78, 52, 76);
    bodyPath.cubicTo(68, 70, 84, 60, 92, 48);
    bodyPath.cubicTo(100, 44, 102, 32, 94, 27);
    bodyPath.cubicTo(91, 25, 87, 25, 84, 27);
    bodyPath.closeSubpath();
    QLinearGradient bodyFill(50, 40, 80, 75);
    bodyFill.setColorAt(0, light);
    bodyFill.setColorAt(0.5, body);
    bodyFill.setColorAt(1, dark);
    p.setBrush(bodyFill);
    p.drawPath(bodyPath);

    // Pale belly.
    QPainterPath belly;
    belly.moveTo(52, 74);
    belly.cubicTo(66, 68, 80, 60, 88, 50);
    belly.cubicTo(78, 58, 64, 64, 50, 68);
    belly.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 225, 200));
    p.drawPath(belly);

    // Shimmering throat.
    QPainterPath gorget;
    gorget.moveTo(90, 36);
    gorget.cubicTo(98, 38, 99, 44, 92, 49);
    gorget.cubicTo(87, 50, 84, 46, 84, 42);
    gorget.closeSubpath();
    QRadialGradient throatFill(92, 40, 10);
    throatFill.setColorAt(0, throat.lighter(140));
    throatFill.setColorAt(1, throat.darker(120));
    p.setBrush(throatFill);
    p.drawPath(gorget);
}

void paintHead(QPainter& p)
{
    // Long, slightly curved beak.
    QPainterPath beak;
    beak.moveTo(98, 31);
    beak.quadTo(114, 33, 129, 40);
    beak.quadTo(114, 36, 98, 36);
    beak.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(beak);

    // Eye with a glint.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(91, 31.5), 3.6, 3.6);
    p.setBrush(QColor(10, 10, 10));
    // The pupil sits 0.6 towards the beak, so the bird looks ahead.
    p.drawEllipse(QPointF(91.6, 31.5), 2.7, 2.7);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(92.5, 30.5), 0.9, 0.9);
}

void paintNearWing(QPainter& p, const QColor& body, const QPen& edge)
{
    // Near wing, raised high.
    QPainterPath wing;
    wing.moveTo(66, 48);
    wing.cubicTo(58, 30, 44, 14, 26, 4);
    wing.cubicTo(38, 18, 44, 26, 46, 30);
    wing.cubicTo(52, 38, 56, 46, 60, 54);
    wing.closeSubpath();
    QLinearGradient wingFill(30, 6, 64, 50);
    // Pale at the tip, blending towards the body colour at the root, where the wing overlaps the
    // body.
    wingFill.setColorAt(0, QColor(210, 245, 255));
    wingFill.setColorAt(1, mix(body, QColor(120, 220, 255), 0.5));
    p.setPen(edge);
    p.setBrush(wingFill);
    p.drawPath(wing);
    // Feather lines on the wing.
    p.setPen(QPen(mix(body, QColor(255, 255, 255), 0.3), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(60, 44), QPointF(38, 16));
    p.drawLine(QPointF(56, 47), QPointF(42, 28));
}

} // namespace

// The bird is designed in a box of 130 x 100 units.
void hummingbird(QPainter& p, const QRectF& box, const QColor& body, const QColor& throat, bool mirrored)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // One scale for both directions keeps the proportions. A box of 260 x 100 gives min(2, 1) = 1,
    // so the bird is 130 wide with 65 free on either side.
    const qreal scale = qMin(box.width() / 130.0, box.height() / 100.0);
    p.translate(box.center());
    // The origin is at the box's centre here, so the negative scale flips the bird in place: the
    // beak tip at x = 129 lands at +64 or -64 before scaling.
    p.scale(mirrored ? -scale : scale, scale);
    p.translate(-65, -50);

    // The width is in the bird's units, so the edge grows and shrinks with it.
    const QPen edge(body.darker(190), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    paintFarWingAndTail(p, body, edge);
    p.setPen(edge);
    paintBody(p, body, throat);
    paintHead(p);
    paintNearWing(p, body, edge);
    p.restore();
}

} // namespace Art
