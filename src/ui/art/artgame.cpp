/*
 * Paints the artwork around a game: the verdict banner and its small mark, balloons, a rosette,
 * the time bar's face and a fading stripe. Each public function fills the given size and works
 * from the back to the front, so the order of the drawing steps decides what covers what. The
 * helpers above them draw single parts and take their geometry from the caller. Nothing is kept
 * between calls, and helpers that move, scale or clip the painter put it back afterwards.
 */
#include "artgame.h"
#include "artkit.h"
#include <QPainter>
#include <QtMath>

namespace Art {

namespace {

// A glow behind the word, fading into the black stage.
void paintGlow(QPainter& p, const QRectF& r, const QColor& colour)
{
    // Built as a circle half the width in radius; the scaling below presses it into an ellipse.
    QRadialGradient glow(r.center(), r.width() * 0.5);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 70));
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.save();
    // Moving the centre to the origin and back makes the scale act around the middle instead of
    // the top left corner.
    p.translate(r.center());
    p.scale(1.0, r.height() / r.width());
    p.translate(-r.center());
    // The square is as tall as it is wide, because the scale shrinks it: for 300 by 100 it is 300
    // high and lands on exactly 100.
    p.fillRect(QRectF(r.left(), r.center().y() - r.width() / 2, r.width(), r.width()), glow);
    p.restore();
}

// The tick of "Richtig" or the cross of "Falsch", round c with half-size u.
QPainterPath verdictSign(QPointF c, qreal u, bool right)
{
    QPainterPath sign;
    if (right) {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-u * 0.5, 0));
        tick.lineTo(c + QPointF(-u * 0.12, u * 0.38));
        tick.lineTo(c + QPointF(u * 0.52, -u * 0.4));
        // Turns the open line into a closed outline, so that letter() can fill it and give it an
        // edge and a shadow like a glyph.
        QPainterPathStroker stroke;
        stroke.setWidth(u * 0.28);
        stroke.setCapStyle(Qt::RoundCap);
        stroke.setJoinStyle(Qt::RoundJoin);
        sign = stroke.createStroke(tick);
    } else {
        QPainterPath cross;
        cross.moveTo(c + QPointF(-u * 0.4, -u * 0.4));
        cross.lineTo(c + QPointF(u * 0.4, u * 0.4));
        // A new start point keeps the two bars apart; a lineTo here would join them along one
        // side.
        cross.moveTo(c + QPointF(u * 0.4, -u * 0.4));
        cross.lineTo(c + QPointF(-u * 0.4, u * 0.4));
        QPainterPathStroker stroke;
        stroke.setWidth(u * 0.28);
        stroke.setCapStyle(Qt::RoundCap);
        sign = stroke.createStroke(cross);
    }
    return sign;
}

// A tick or a cross, white on a round glossy badge in green or red.
void paintBadge(QPainter& p, const QRectF& badge, bool right)
{
    const QColor light = right ? QColor(170, 255, 120) : QColor(255, 150, 130);
    const QColor colour = right ? QColor(40, 200, 40) : QColor(230, 30, 30);
    // Used for the thin edge round the sign, so that the white stands out from the ball.
    const QColor dark = right ? QColor(0, 70, 0) : QColor(90, 0, 0);
    const qreal d = badge.width();
    p.setPen(QPen(QColor(255, 255, 255), d * 0.05));
    // The bright spot sits up and to the left of the middle, which makes the disc look like a
    // ball.
    QRadialGradient ball(badge.center() - QPointF(d * 0.15, d * 0.2), d * 0.7);
    ball.setColorAt(0, light);
    ball.setColorAt(0.6, colour);
    ball.setColorAt(1, colour.darker(160));
    p.setBrush(ball);
    p.drawEllipse(badge);
    const QPointF c = badge.center();
    const qreal u = d / 2;
    QPainterPath sign = verdictSign(c, u, right);
    // The cross's bars overlap in the middle. Winding fill keeps that spot solid, where odd-even
    // would leave a hole, and simplified() merges the bars so that no edge runs through the
    // crossing.
    sign.setFillRule(Qt::WindingFill);
    letter(p, sign.simplified(), {QBrush(QColor(255, 255, 255)), dark, u * 0.04, QPointF(u * 0.03, u * 0.06), QColor(0, 0, 0, 100)});
    // Comes last, so the sheen lies over the sign as well as the ball.
    gloss(p, [&] { QPainterPath b; b.addEllipse(badge); return b; }(), 0.45);
}

// Measures are in the 100 by 155 drawing space of paintBalloons, not in pixels; tilt is in
// degrees, positive clockwise.
struct Balloon {
    QPointF centre;
    qreal width;
    QColor colour;
    qreal tilt;
};

// One balloon, turned by its tilt, with its knot and a highlight.
void paintBalloon(QPainter& p, const Balloon& b)
{
    p.save();
    // From here on the origin is the balloon's middle and the tilt is already applied, so the
    // shapes below are drawn upright.
    p.translate(b.centre);
    p.rotate(b.tilt);
    // Both are half measures: a width of 48 gives w = 24 and h = 29.76. The curve stays inside its
    // control points, so the body comes out at about four fifths of the width.
    const qreal w = b.width / 2, h = b.width * 0.62;
    QPainterPath shape;
    shape.moveTo(0, -h);
    shape.cubicTo(w * 1.1, -h, w * 1.05, h * 0.35, 0, h);
    shape.cubicTo(-w * 1.05, h * 0.35, -w * 1.1, -h, 0, -h);
    shape.closeSubpath();
    QRadialGradient fill(QPointF(-w * 0.35, -h * 0.4), w * 1.8);
    fill.setColorAt(0, b.colour.lighter(170));
    fill.setColorAt(0.45, b.colour);
    fill.setColorAt(1, b.colour.darker(190));
    p.setPen(QPen(b.colour.darker(220), 0.8));
    p.setBrush(fill);
    p.drawPath(shape);
    QPainterPath knotShape;
    // Starts one unit inside the body, so no gap shows between balloon and knot.
    knotShape.moveTo(0, h - 1);
    knotShape.lineTo(3.5, h + 4);
    knotShape.lineTo(-3.5, h + 4);
    knotShape.closeSubpath();
    p.setBrush(b.colour.darker(140));
    p.drawPath(knotShape);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    // A second save, because the highlight needs its own turn on top of the balloon's tilt.
    p.save();
    p.translate(-w * 0.42, -h * 0.45);
    p.rotate(-30);
    p.drawEllipse(QPointF(0, 0), w * 0.14, h * 0.22);
    p.restore();
    p.restore();
}

// The rosette's colours.
const QColor RosetteBlue(30, 80, 200), RosetteGold(255, 200, 40);

// A ribbon tail with a swallow-tail end, on the left (side -1) or the right (side 1).
void paintRibbonTail(QPainter& p, QPointF c, qreal rad, qreal bottom, qreal side)
{
    const QColor blue = RosetteBlue, gold = RosetteGold;
    QPainterPath t;
    const qreal w = rad * 0.42;
    // The tail starts inside the rosette's ring, which is painted later and hides this straight
    // upper end. The factor side mirrors the offset, so both tails share one shape.
    const QPointF top = c + QPointF(side * rad * 0.25, rad * 0.3);
    const QPointF end = QPointF(c.x() + side * rad * 0.55, bottom - 2);
    t.moveTo(top + QPointF(-w / 2, 0));
    t.lineTo(top + QPointF(w / 2, 0));
    t.lineTo(end + QPointF(w / 2, 0));
    // The middle of the lower edge is pulled up by half the ribbon's width, which cuts the swallow
    // tail.
    t.lineTo(end + QPointF(0, -w * 0.5));
    t.lineTo(end + QPointF(-w / 2, 0));
    t.closeSubpath();
    p.setPen(QPen(blue.darker(200), 1));
    p.setBrush(horizontal(end.x() - w / 2, end.x() + w / 2, {{0, blue.darker(130)}, {0.5, blue.lighter(140)}, {1, blue.darker(130)}}));
    p.drawPath(t);
    p.setPen(QPen(gold, rad * 0.05));
    // Stops at 0.55 of the width above the end, just short of the notch at 0.5, so the gold line
    // does not stick out into it.
    p.drawLine(top + QPointF(0, rad * 0.3), end + QPointF(0, -w * 0.55));
}

// An hourglass at the top of the time bar.
void paintHourglass(QPainter& p, const QRectF& r, qreal perSecond)
{
    // Measured in seconds of the bar: it starts at 0.4 and is 4.2 high, so it ends at 4.6, above
    // the mark for 5.
    const qreal w = r.width() * 0.42, h = perSecond * 4.2;
    const QRectF glass(r.center().x() - w / 2, r.top() + perSecond * 0.4, w, h);
    // Despite its name this is the outline of the glass. It serves first as the shape to draw and
    // then as the clip for the sand.
    QPainterPath sand;
    sand.moveTo(glass.left() + w * 0.15, glass.top() + h * 0.12);
    sand.lineTo(glass.right() - w * 0.15, glass.top() + h * 0.12);
    sand.cubicTo(glass.right() - w * 0.15, glass.top() + h * 0.4, glass.center().x() + w * 0.06, glass.center().y() - h * 0.05,
                 glass.center().x() + w * 0.06, glass.center().y());
    sand.cubicTo(glass.center().x() + w * 0.06, glass.center().y() + h * 0.05, glass.right() - w * 0.15, glass.bottom() - h * 0.4,
                 glass.right() - w * 0.15, glass.bottom() - h * 0.12);
    sand.lineTo(glass.left() + w * 0.15, glass.bottom() - h * 0.12);
    sand.cubicTo(glass.left() + w * 0.15, glass.bottom() - h * 0.4, glass.center().x() - w * 0.06, glass.center().y() + h * 0.05,
                 glass.center().x() - w * 0.06, glass.center().y());
    sand.cubicTo(glass.center().x() - w * 0.06, glass.center().y() - h * 0.05, glass.left() + w * 0.15, glass.top() + h * 0.4,
                 glass.left() + w * 0.15, glass.top() + h * 0.12);
    p.setPen(QPen(QColor(220, 230, 255), 1.2));
    p.setBrush(QColor(200, 220, 255, 50));
    p.drawPath(sand);
    p.save();
    // Lets plain rectangles stand for the sand; the curved walls cut them to shape.
    p.setClipPath(sand);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 60));
    // The upper rest, the heap at the bottom and the thin stream between them, in this order.
    p.drawRect(QRectF(glass.left(), glass.top() + h * 0.3, w, h * 0.2));
    p.drawRect(QRectF(glass.left(), glass.bottom() - h * 0.32, w, h * 0.3));
    p.drawRect(QRectF(glass.center().x() - 0.6, glass.center().y(), 1.2, h * 0.4));
    p.restore();
    p.setPen(QPen(QColor(150, 90, 40), 1));
    p.setBrush(QColor(200, 130, 60));
    // The caps are drawn after the clip is gone, since they are wider than the glass and cover its
    // flat ends.
    p.drawRoundedRect(QRectF(glass.left(), glass.top(), w, h * 0.12), 1, 1);
    p.drawRoundedRect(QRectF(glass.left(), glass.bottom() - h * 0.12, w, h * 0.12), 1, 1);
}

} // namespace

void paintVerdict(QPainter& p, QSize size, bool right)
{
    const QRectF r(0, 0, size.width(), size.height());
    const QColor light = right ? QColor(170, 255, 120) : QColor(255, 150, 130);
    const QColor colour = right ? QColor(40, 200, 40) : QColor(230, 30, 30);
    const QColor dark = right ? QColor(0, 70, 0) : QColor(90, 0, 0);

    // Lies behind everything else, so it has to come first.
    paintGlow(p, r, colour);

    // The sign in a round badge: a tick or a cross.
    const qreal d = r.height() * 0.76;
    // At a height of 100 the badge is 76 across and reaches from x 10 to x 86.
    const QRectF badge(r.left() + r.height() * 0.1, r.center().y() - d / 2, d, d);
    paintBadge(p, badge, right);

    // The word.
    const QRectF wordBox(badge.right() + r.height() * 0.12, r.top() + r.height() * 0.18,
                         r.right() - badge.right() - r.height() * 0.22, r.height() * 0.64);
    // The word takes the room right of the badge: on 300 by 100 that is x 98 to x 290, leaving a
    // tenth of the height free at the edge.
    const QPainterPath word = fittedText(right ? QStringLiteral("Richtig") : QStringLiteral("Falsch"), wordBox, true, true);
    const QRectF wb = word.boundingRect();
    // A thick white stroke under the coloured word makes a halo. Half of the line lies outside the
    // letters, 3.5 at a height of 100, and that is more than the dark outline drawn over it.
    p.setPen(QPen(QColor(255, 255, 255), r.height() * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(word);
    Lettering style;
    // Runs over the real outline of the word, so the pure colour sits at its middle.
    style.fill = vertical(wb.top(), wb.bottom(), {{0, light}, {0.5, colour}, {1, colour.darker(150)}});
    style.outline = dark;
    style.outlineWidth = r.height() * 0.018;
    style.shadowOffset = QPointF(r.height() * 0.02, r.height() * 0.035);
    letter(p, word, style);
}

void paintVerdictMark(QPainter& p, QSize size, bool right)
{
    // The rim's line reaches 0.025 of d beyond the badge. On a 100 square d is 92, so the rim
    // needs 2.3 of the 4 left on each side.
    const qreal d = std::min(size.width(), size.height()) * 0.92;
    paintBadge(p, QRectF((size.width() - d) / 2, (size.height() - d) / 2, d, d), right);
}

void paintBalloons(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.save();
    // All that follows is in a space of 100 by 155. Each direction is scaled on its own, so a size
    // of other proportions stretches the picture.
    p.scale(r.width() / 100.0, r.height() / 155.0);
    const QPointF knot(50, 148);
    // Painted in this order, so the red one in the middle, listed last, covers the inner edges of
    // the other two.
    const Balloon balloons[] = {
        {QPointF(27, 50), 48, QColor(40, 130, 240), -14},
        {QPointF(73, 46), 48, QColor(250, 200, 20), 12},
        {QPointF(50, 34), 52, QColor(235, 30, 50), 0},
    };
    // Strings first, so the balloons hang on top of them.
    for (const Balloon& b : balloons) {
        // The lower end of the tilted balloon, where its string starts. For the first one, 48 wide
        // and tilted by -14, the reach is 31.2 and the end moves 7.5 to the right, to about (34.5,
        // 81.2). That is within its knot, so the balloon painted later hides the join.
        const QPointF bottom = b.centre + QPointF(-std::sin(qDegreesToRadians(b.tilt)) * b.width * 0.65, b.width * 0.65);
        QPainterPath string;
        string.moveTo(bottom);
        string.cubicTo(bottom + QPointF(6, 22), knot + QPointF(-8, -28), knot);
        p.setPen(QPen(QColor(230, 230, 230), 0.9));
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
    }
    for (const Balloon& b : balloons)
        paintBalloon(p, b);
    // A bow where the strings meet.
    p.setPen(QPen(QColor(120, 0, 60), 0.8));
    p.setBrush(QColor(255, 80, 160));
    QPainterPath bow;
    bow.moveTo(knot);
    // Each curve leaves the knot and returns to it, which makes one loop; the second is its mirror
    // image.
    bow.cubicTo(knot + QPointF(-10, -8), knot + QPointF(-12, 6), knot);
    bow.cubicTo(knot + QPointF(10, -8), knot + QPointF(12, 6), knot);
    p.drawPath(bow);
    p.drawEllipse(knot, 2, 2);
    p.restore();
}

void paintRosette(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    const qreal rad = qMin(r.width(), r.height()) * 0.48;
    // The ring sits at the top, and the height left over goes to the tails. For 100 by 150 the
    // radius is 48, so the ring ends at y 97 and the tails at 148.
    const QPointF c(r.center().x(), r.top() + rad + 1);
    const QColor blue = RosetteBlue, gold = RosetteGold;

    // Two ribbon tails with swallow-tail ends.
    paintRibbonTail(p, c, rad, r.bottom(), -1);
    paintRibbonTail(p, c, rad, r.bottom(), 1);

    // Pleated outer ring, then a gold disc with the "1".
    QPainterPath pleats = star(c, rad, rad * 0.86, 28);
    p.setPen(QPen(blue.darker(220), 1));
    QRadialGradient ring(c, rad);
    // The gradient starts at 0.6 because the medal, with a radius of 0.62, hides all that is
    // further in.
    ring.setColorAt(0.6, blue.lighter(150));
    ring.setColorAt(1, blue);
    p.setBrush(ring);
    p.drawPath(pleats);
    p.setPen(QPen(QColor(255, 255, 255, 90), 0.8));
    for (int i = 0; i < 28; ++i) {
        const qreal a = qDegreesToRadians(i * 360.0 / 28);
        // From 0.66 to 0.86 of the radius, so each line starts just outside the medal and stays
        // off the jagged rim.
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * rad * 0.66, c + QPointF(std::cos(a), std::sin(a)) * rad * 0.86);
    }
    QRadialGradient medal(c - QPointF(rad * 0.2, rad * 0.25), rad * 0.8);
    medal.setColorAt(0, QColor(255, 250, 200));
    medal.setColorAt(0.5, gold);
    medal.setColorAt(1, QColor(190, 120, 0));
    p.setPen(QPen(QColor(140, 80, 0), 1.2));
    p.setBrush(medal);
    p.drawEllipse(c, rad * 0.62, rad * 0.62);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, rad * 0.52, rad * 0.52);
    // The box is centred on the medal, so the digit stays in the middle at every size.
    const QPainterPath one = fittedText(QStringLiteral("1"), QRectF(c.x() - rad * 0.4, c.y() - rad * 0.4, rad * 0.8, rad * 0.8));
    letter(p, one, {QBrush(QColor(200, 30, 30)), QColor(255, 255, 255), rad * 0.04, QPointF(rad * 0.03, rad * 0.05), QColor(0, 0, 0, 90)});
}

void paintTimeBanner(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    // Dark glass with a lighter middle, so the coloured back around it reads as a frame.
    p.fillRect(r, horizontal(r.left(), r.right(), {{0, QColor(10, 12, 25)}, {0.45, QColor(45, 50, 75)}, {1, QColor(8, 10, 20)}}));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    // Half a pixel inwards puts the 1 wide line wholly inside the picture instead of half outside.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));

    // The bar ends where the time left stands: a mark every second, a number every five.
    const qreal perSecond = r.height() / 30.0;
    // Limited by width and by height, so the digits fit both a narrow bar and a low one.
    const QFont numbers = arial(qMin(r.width() * 0.26, perSecond * 3.2), true);
    // Marks count from the top: with 20 per second the 10 is at y 200. The ends, 0 and 30, get
    // none, as the frame is there.
    for (int s = 1; s < 30; ++s) {
        const qreal y = r.top() + s * perSecond;
        const bool five = s % 5 == 0;
        const qreal len = r.width() * (five ? 0.2 : 0.1);
        p.setPen(QPen(five ? QColor(255, 160, 40) : QColor(170, 180, 210, 170), five ? 1.6 : 1.0));
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.left() + 2 + len, y));
        p.drawLine(QPointF(r.right() - 2, y), QPointF(r.right() - 2 - len, y));
        // The 5 gets its long mark but no number, since the number would stand between 2 and 4.8
        // seconds, where the hourglass is.
        if (five && s > 5) {
            p.setPen(QColor(235, 235, 245));
            p.setFont(numbers);
            // The text sits on the bottom of a box that ends 0.2 seconds above the mark, so digits
            // and line do not touch.
            p.drawText(QRectF(r.left(), y - perSecond * 3, r.width(), perSecond * 2.8), Qt::AlignHCenter | Qt::AlignBottom, QString::number(s));
        }
    }
    paintHourglass(p, r, perSecond);

    // Sheen down the glass.
    p.fillRect(QRectF(r.left() + r.width() * 0.12, r.top() + 1, r.width() * 0.1, r.height() - 2),
               horizontal(r.left() + r.width() * 0.12, r.left() + r.width() * 0.22, {{0, QColor(255, 255, 255, 0)}, {0.5, QColor(255, 255, 255, 40)}, {1, QColor(255, 255, 255, 0)}}));
}

void paintStripe(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    // Both ends have an alpha of 0, so the stripe fades out to the sides and has no visible edge
    // there.
    p.fillRect(r, horizontal(r.left(), r.right(), {{0, QColor(255, 128, 0, 0)}, {0.5, QColor(255, 170, 60)}, {1, QColor(255, 128, 0, 0)}}));
}

} // namespace Art
