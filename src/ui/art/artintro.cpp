/*
 * Paints three still pictures on black, laid out by fractions of the size handed in, so they scale
 * with the widget or image they are drawn for. Words are first turned into paths with fittedText,
 * and the fills, lines and sparkles are then placed by the bounds the word really got, not by the
 * box it was offered. No state is kept between calls. Pen and brush changes stay on the caller's
 * painter, and apart from what letter and hummingbird draw, edges are as smooth as the render
 * hints the caller has set.
 */
#include "artintro.h"
#include "artkit.h"
#include <QPainter>

namespace Art {

namespace {

// A bright crescent sweeping up to the right, under the letters of the logo.
void paintSwoosh(QPainter& p, const QRectF& field)
{
    p.save();
    QPainterPath clip;
    clip.addEllipse(field);
    // The clip keeps the crescent off the metal ring. Its tail at (0.12, 0.84) lies just outside
    // the oval: measured from the middle, 0.38² + 0.34² is 0.26, while the edge is at 0.25.
    p.setClipPath(clip);
    QPainterPath swoosh;
    const qreal fw = field.width(), fh = field.height();
    swoosh.moveTo(field.left() + fw * 0.12, field.top() + fh * 0.84);
    swoosh.cubicTo(field.left() + fw * 0.4, field.top() + fh * 0.98, field.left() + fw * 0.75, field.top() + fh * 0.86,
                   field.left() + fw * 0.93, field.top() + fh * 0.6);
    // The way back runs through higher control points (0.8 and 0.88 against 0.86 and 0.98), so the
    // shape is thick in the middle and pointed at both ends.
    swoosh.cubicTo(field.left() + fw * 0.72, field.top() + fh * 0.8, field.left() + fw * 0.42, field.top() + fh * 0.88,
                   field.left() + fw * 0.12, field.top() + fh * 0.84);
    swoosh.closeSubpath();
    p.setPen(Qt::NoPen);
    // The gradient spans the whole field, not the crescent, so the tail at 0.12 already starts
    // with an alpha of about 69 and grows to 230 at 0.4.
    p.setBrush(horizontal(field.left(), field.right(), {{0, QColor(255, 120, 0, 0)}, {0.4, QColor(255, 150, 30, 230)}, {1, QColor(255, 220, 120, 255)}}));
    p.drawPath(swoosh);
    p.restore();
}

} // namespace

void paintLogo(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Qt::black);
    // One unit is a hundredth of the shorter side. A 300 x 200 picture has a unit of 2, an oval
    // inset by 8 and a ring 10 wide.
    const qreal unit = qMin(r.width(), r.height()) / 100.0;
    const QRectF oval = r.adjusted(unit * 4, unit * 4, -unit * 4, -unit * 4);

    // A metal ring around a deep blue field.
    p.setPen(Qt::NoPen);
    QLinearGradient metal(oval.topLeft(), oval.bottomRight());
    metal.setColorAt(0, QColor(250, 250, 255));
    metal.setColorAt(0.35, QColor(150, 160, 180));
    metal.setColorAt(0.6, QColor(235, 240, 250));
    metal.setColorAt(1, QColor(90, 100, 120));
    p.setBrush(metal);
    p.drawEllipse(oval);
    const qreal ringWidth = unit * 5;
    const QRectF field = oval.adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    // The bright centre sits up and to the left of the middle, which makes the field look domed
    // and lit from there.
    QRadialGradient deep(field.center() - QPointF(field.width() * 0.15, field.height() * 0.25), field.width() * 0.7);
    deep.setColorAt(0, QColor(40, 110, 230));
    deep.setColorAt(0.6, QColor(15, 45, 140));
    deep.setColorAt(1, QColor(5, 15, 60));
    p.setBrush(deep);
    p.drawEllipse(field);
    p.setPen(QPen(QColor(255, 170, 40), unit * 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(field.adjusted(unit * 2.5, unit * 2.5, -unit * 2.5, -unit * 2.5));

    // Drawn after the field and before the letters, so the letters stand in front of it.
    paintSwoosh(p, field);

    // The letters.
    const QRectF letters(field.left() + field.width() * 0.2, field.top() + field.height() * 0.17, field.width() * 0.6, field.height() * 0.58);
    const QPainterPath vk = fittedText(QStringLiteral("VK"), letters, true, true);
    // The text touches just one pair of the box's sides, so the gradient and the sparkle need its
    // real bounds.
    const QRectF b = vk.boundingRect();
    Lettering style;
    // The stops at 0.5 and 0.52 are nearly on top of each other, giving the hard bright-to-dark
    // edge of polished metal.
    style.fill = vertical(b.top(), b.bottom(), {{0, QColor(255, 255, 255)}, {0.5, QColor(220, 230, 245)}, {0.52, QColor(170, 185, 210)}, {1, QColor(240, 245, 255)}});
    style.outline = QColor(5, 15, 50);
    style.outlineWidth = unit * 1.2;
    style.shadowOffset = QPointF(unit * 1.2, unit * 1.8);
    style.shadow = QColor(0, 0, 20, 170);
    letter(p, vk, style);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(sparkle(QPointF(b.right() - b.width() * 0.08, b.top() + b.height() * 0.05), unit * 6));
}

void paintPraesentiert(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Qt::black);
    const QRectF wordBox(r.left() + r.width() * 0.1, r.top() + r.height() * 0.3, r.width() * 0.8, r.height() * 0.36);
    const QPainterPath word = fittedText(QStringLiteral("präsentiert"), wordBox, false, true);
    const QRectF b = word.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(b.top(), b.bottom(), {{0, QColor(255, 255, 255)}, {0.6, QColor(210, 215, 230)}, {1, QColor(150, 155, 175)}}));
    p.drawPath(word);
    // Thin orange lines that fade out at both ends, above and below.
    const qreal gap = r.height() * 0.08;
    // Measured from the word's bounds, so the lines keep the same distance whatever height the
    // fitting gives. In a picture 100 tall the gap is 8, and the thickness of 0.8 is raised to 1
    // so the line does not vanish.
    for (const qreal y : {b.top() - gap, b.bottom() + gap}) {
        p.fillRect(QRectF(r.left() + r.width() * 0.15, y, r.width() * 0.7, qMax(1.0, r.height() * 0.008)),
                   horizontal(r.left() + r.width() * 0.15, r.left() + r.width() * 0.85,
                              {{0, QColor(255, 128, 0, 0)}, {0.5, QColor(255, 150, 40)}, {1, QColor(255, 128, 0, 0)}}));
    }
    p.setBrush(QColor(255, 220, 150));
    // Set at the middle of the line, where its gradient is most opaque.
    p.drawPath(sparkle(QPointF(r.center().x(), b.top() - gap), r.height() * 0.03));
    p.drawPath(sparkle(QPointF(r.center().x(), b.bottom() + gap), r.height() * 0.03));
}

void paintSlogan(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Qt::black);
    const qreal h = r.height();
    // The two boxes are equally wide but staggered: this one spans 0.06 to 0.80 of the width, the
    // next 0.20 to 0.94.
    const QPainterPath first = fittedText(QStringLiteral("Schnell denken,"), QRectF(r.left() + r.width() * 0.06, h * 0.14, r.width() * 0.74, h * 0.22), true, true);
    const QPainterPath second = fittedText(QStringLiteral("clever punkten!"), QRectF(r.left() + r.width() * 0.2, h * 0.42, r.width() * 0.74, h * 0.22), true, true);
    const QRectF a = first.boundingRect(), b = second.boundingRect();
    // Both lines take their outline and shadow from the lower of the two heights, so they match
    // even when the fitting scales them differently. Heights of 40 and 50 give both an outline of
    // 1.6.
    const qreal scale = qMin(a.height(), b.height());
    Lettering orange;
    orange.fill = vertical(a.top(), a.bottom(), {{0, QColor(255, 220, 120)}, {1, QColor(255, 120, 0)}});
    orange.outline = QColor(80, 30, 0);
    orange.outlineWidth = scale * 0.04;
    orange.shadowOffset = QPointF(scale * 0.04, scale * 0.06);
    orange.shadow = QColor(255, 120, 0, 60);
    letter(p, first, orange);
    // The copy keeps the outline width and shadow offset; just the colours are replaced.
    Lettering white = orange;
    white.fill = vertical(b.top(), b.bottom(), {{0, QColor(255, 255, 255)}, {1, QColor(200, 205, 220)}});
    white.outline = QColor(40, 40, 60);
    white.shadow = QColor(255, 255, 255, 40);
    letter(p, second, white);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 160, 160));
    p.drawPath(fittedText(QStringLiteral("20 Runden \u00b7 400 Fragen \u00b7 30 Sekunden"),
                          QRectF(r.left() + r.width() * 0.15, h * 0.76, r.width() * 0.7, h * 0.08), false));
    // The bird's box begins at 0.80 of the width, where the box of the first line ends, so the two
    // do not overlap.
    hummingbird(p, QRectF(r.right() - r.width() * 0.2, h * 0.04, r.width() * 0.17, h * 0.2));
}

} // namespace Art
