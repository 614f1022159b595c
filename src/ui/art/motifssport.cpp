// The category motifs of football, driving, Formula 1 and sport.
#include "artmotifs.h"
#include "motifkit.h"
#include <QtMath>

namespace Art::Motifs {

namespace {
// Works in the card's own coordinates and has to run before footballMotif: its last step lays a
// soft shadow at the foot of box, and the ball is then painted over it.
void footballPattern(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A mown pitch with its markings.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // Only the even tenths are painted, so five light stripes alternate with five strips of
    // whatever background the card already has.
    for (int i = 0; i < 10; i += 2)
        p.drawRect(QRectF(card.left() + i * card.width() / 10, card.top(), card.width() / 10, card.height()));
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    // Without clearing the brush, the centre circle would be filled with the stripe colour. Its
    // radius follows the card's height alone, so it stays round on a wide card: at 200 by 100 the
    // halfway line is at 124 and the radius is 32.
    p.setBrush(Qt::NoBrush);
    const qreal mid = card.left() + card.width() * 0.62;
    p.drawLine(QPointF(mid, card.top()), QPointF(mid, card.bottom()));
    p.drawEllipse(QPointF(mid, card.center().y()), card.height() * 0.32, card.height() * 0.32);

    // The gradient's radius equals the ellipse's half width, so the shadow fades out towards its
    // left and right tips. In a box 100 high the ellipse reaches from 36 to 52 below the centre,
    // so its lower rim falls 2 units outside the box.
    QRadialGradient shadow(box.center() + QPointF(0, box.height() * 0.46), box.width() * 0.4);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(box.center() + QPointF(0, box.height() * 0.44), box.width() * 0.4, box.height() * 0.08);
}

void footballMotif(QPainter& p, const QRectF& box)
{
    // From here on the coordinates run from 0 to 100 across box, so the numbers below do not
    // depend on its size in pixels.
    Units u(p, box);
    // The classic ball: a white sphere with black pentagons.
    const QPointF c(50, 48);
    const qreal rad = 42;
    QPainterPath ball;
    ball.addEllipse(c, rad, rad);
    QRadialGradient white(c - QPointF(14, 16), rad * 1.4);
    white.setColorAt(0, QColor(255, 255, 255));
    white.setColorAt(0.7, QColor(230, 230, 230));
    white.setColorAt(1, QColor(150, 150, 150));
    p.setPen(pen(QColor(20, 20, 20), 2));
    p.setBrush(white);
    p.drawPath(ball);
    // The outer pentagons stick out past the ball and are cut off by this clip. The matching
    // restore also brings back the earlier pen and brush, which is why both are set again
    // afterwards.
    p.save();
    p.setClipPath(ball);
    p.setPen(pen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(25, 25, 25));
    // Builds a regular pentagon from five corners 72 degrees apart, size away from at. As y grows
    // downwards, the -90 puts the first corner straight up when turn is 0: the middle patch starts
    // at (50, 34).
    auto penta = [&](QPointF at, qreal size, qreal turn) {
        QPainterPath path;
        for (int i = 0; i < 5; ++i) {
            const qreal a = qDegreesToRadians(turn - 90 + i * 72.0);
            const QPointF q = at + QPointF(std::cos(a), std::sin(a)) * size;
            i == 0 ? path.moveTo(q) : path.lineTo(q);
        }
        path.closeSubpath();
        p.drawPath(path);
    };
    penta(c, 14, 0);
    for (int i = 0; i < 5; ++i) {
        // The 36 degrees turn each direction halfway between two corners of the middle pentagon,
        // so the seam leaves from the middle of an edge. The five angles are -54, 18, 90, 162 and
        // 234.
        const qreal a = qDegreesToRadians(-90 + 36 + i * 72.0);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 38;
        // This turn points the first corner back at the ball's centre. For i = 0 the corner lies
        // at 216 - 90 = 126 degrees, exactly opposite the direction of -54.
        penta(at, 12, i * 72.0 + 180 + 36);
        // The middle of an edge of the inner pentagon is 14 * cos(36°), about 11.33, from the
        // centre, so a start at 11.3 leaves no gap. The outer patch's corner is at 38 - 12 = 26,
        // so the seam's end at 27 just reaches into it.
        const QPointF inner = c + QPointF(std::cos(a), std::sin(a)) * 11.3;
        p.drawLine(inner, c + QPointF(std::cos(a), std::sin(a)) * 27);
    }
    p.restore();
    // The rim is drawn a second time because the clipped patches have painted over its inner half.
    p.setPen(pen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(34, 30), 8, 5);
}
} // namespace

void football(QPainter& p, const QRectF& card, const QRectF& box)
{
    footballPattern(p, card, box);
    footballMotif(p, box);
}

namespace {
void drivingPattern(QPainter& p, const QRectF& card)
{
    // A road along the bottom with its centre line.
    const qreal roadTop = card.bottom() - card.height() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 60));
    // The verge sits directly on the road's upper edge. On a card 100 high it covers 72 to 78 and
    // the road 78 to 100.
    p.drawRect(QRectF(card.left(), roadTop - card.height() * 0.06, card.width(), card.height() * 0.06));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(card.left(), roadTop, card.width(), card.bottom() - roadTop));
    p.setBrush(QColor(255, 255, 255, 200));
    // Dashes and gaps are both 0.15 of the height long. The card's height must be above zero, as
    // the step is taken from it and the loop ends only when x passes the right edge.
    for (qreal x = card.left() + 6; x < card.right(); x += card.height() * 0.3)
        p.drawRect(QRectF(x, roadTop + card.height() * 0.1, card.height() * 0.15, card.height() * 0.025));
    // Clouds.
    p.setBrush(QColor(255, 255, 255, 120));
    // Positions are fractions of the card, but the size comes from its height only, so the clouds
    // keep their shape on cards of other proportions.
    for (const QPointF f : {QPointF(0.55, 0.14), QPointF(0.88, 0.1)}) {
        const QPointF c(card.left() + f.x() * card.width(), card.top() + f.y() * card.height());
        const qreal s = card.height() * 0.07;
        p.drawEllipse(c, s * 1.6, s);
        p.drawEllipse(c + QPointF(s * 1.2, s * 0.3), s * 1.2, s * 0.8);
        p.drawEllipse(c + QPointF(-s * 1.3, s * 0.3), s, s * 0.7);
    }
}

void drivingMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // A small red car in side view.
    QPainterPath body;
    // The outline runs from the rear bottom corner over the roof to the front, which is on the
    // right. The bottom edge at 74 is also the height of the wheel centres.
    body.moveTo(4, 74);
    body.lineTo(4, 62);
    body.cubicTo(4, 56, 10, 54, 18, 53);
    body.lineTo(30, 51);
    body.lineTo(42, 36);
    body.cubicTo(44, 34, 46, 33, 50, 33);
    body.lineTo(72, 33);
    body.cubicTo(76, 33, 78, 34, 80, 37);
    body.lineTo(90, 51);
    body.cubicTo(96, 53, 97, 56, 97, 62);
    body.lineTo(97, 74);
    body.closeSubpath();
    p.setPen(pen(QColor(70, 0, 0), 2));
    p.setBrush(vertical(33, 74, {{0, QColor(255, 90, 80)}, {0.5, QColor(220, 20, 20)}, {1, QColor(140, 0, 0)}}));
    p.drawPath(body);
    // Both panes are subpaths of one path, so they share one fill and one outline. The gap from 59
    // to 63 leaves the door pillar in body colour.
    QPainterPath windows;
    windows.moveTo(35, 51);
    windows.lineTo(45, 38);
    windows.lineTo(59, 38);
    windows.lineTo(59, 51);
    windows.closeSubpath();
    windows.moveTo(63, 51);
    windows.lineTo(63, 38);
    windows.lineTo(75, 38);
    windows.lineTo(84, 51);
    windows.closeSubpath();
    p.setPen(pen(QColor(70, 0, 0), 1.5));
    p.setBrush(vertical(38, 51, {{0, QColor(220, 240, 255)}, {1, QColor(120, 170, 220)}}));
    p.drawPath(windows);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(93, 59), 3, 2.5);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawRect(QRectF(8, 56, 82, 2));
    // The wheels come last so that their upper halves cover the body. With radius 11 around 74
    // they reach down to 85.
    for (const qreal x : {24.0, 77.0}) {
        p.setPen(pen(QColor(10, 10, 10), 1.5));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(x, 74), 11, 11);
        p.setBrush(QColor(200, 205, 215));
        p.drawEllipse(QPointF(x, 74), 5, 5);
    }
}
} // namespace

void driving(QPainter& p, const QRectF& card, const QRectF& box)
{
    drivingPattern(p, card);
    drivingMotif(p, box);
}

namespace {
void formulaOnePattern(QPainter& p, const QRectF& card)
{
    // Speed lines.
    Scatter s(12);
    // Every line takes its height, start, thickness and length from s in that order, so an added
    // or moved call to next() shifts the values of all that follow.
    for (int i = 0; i < 10; ++i) {
        const qreal y = card.top() + card.height() * (0.1 + s.next() * 0.8);
        const qreal x = card.left() + s.next() * card.width();
        p.setPen(QPen(QColor(255, 255, 255, 50), 1.5 + s.next() * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + card.width() * (0.15 + s.next() * 0.2), y));
    }
    // A chequered band along the bottom.
    const qreal cell = card.height() * 0.06;
    p.setPen(Qt::NoPen);
    // Columns are added while a cell's left edge is still inside the card, so the last one may be
    // cut by the edge or overhang it. With a card of 200 by 100 a cell is 6 wide and column 33
    // runs from 198 to 204.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col * cell < card.width(); ++col) {
            p.setBrush((row + col) % 2 ? QColor(20, 20, 20, 200) : QColor(255, 255, 255, 200));
            p.drawRect(QRectF(card.left() + col * cell, card.bottom() - (2 - row) * cell, cell, cell));
        }
}

void formulaOneMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // A chequered flag waving on its pole.
    p.setPen(pen(QColor(40, 40, 40), 2));
    p.setBrush(horizontal(14, 20, {{0, QColor(150, 150, 150)}, {0.5, QColor(240, 240, 240)}, {1, QColor(120, 120, 120)}}));
    p.drawRect(QRectF(14, 8, 5, 88));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(16.5, 8), 4.5, 4.5);
    const int cols = 6, rows = 4;
    auto at = [&](qreal u, qreal v) {
        // The cloth waves: a sine along its length.
        const qreal x = 19 + u * 74;
        // The factor u on the sine holds the cloth still at the pole: at u = 0 the wave is zero
        // and x is 19, the pole's right edge, while the free end swings fully.
        const qreal y = 12 + v * 48 + std::sin(u * 5.0) * 7 * u;
        return QPointF(x, y);
    };
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            QPainterPath c;
            const qreal u0 = qreal(i) / cols, u1 = qreal(i + 1) / cols, v0 = qreal(j) / rows, v1 = qreal(j + 1) / rows;
            c.moveTo(at(u0, v0));
            // Each cell's upper and lower edges are split into four short straight pieces to
            // follow the wave. Going back along v1 from k = 4 closes the shape without crossing
            // itself.
            for (int k = 1; k <= 4; ++k)
                c.lineTo(at(u0 + (u1 - u0) * k / 4, v0));
            for (int k = 4; k >= 0; --k)
                c.lineTo(at(u0 + (u1 - u0) * k / 4, v1));
            c.closeSubpath();
            const bool dark = (i + j) % 2;
            // (u0 + u1) * 2.5 is five times the cell's middle, the same phase as the wave in at,
            // so light and folds move together. The result stays between 0.5 and 1, within the
            // range fromRgbF accepts: about 0.98 in the first column and 0.51 in the fourth.
            const qreal light = 0.75 + 0.25 * std::cos((u0 + u1) * 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(20, 20, 20) : QColor::fromRgbF(light, light, light));
            p.drawPath(c);
        }
    QPainterPath outline;
    outline.moveTo(at(0, 0));
    // 24 steps are six columns of four pieces, so the outline passes through the same points as
    // the cells. Change these counts together.
    for (int k = 1; k <= 24; ++k)
        outline.lineTo(at(k / 24.0, 0));
    for (int k = 24; k >= 0; --k)
        outline.lineTo(at(k / 24.0, 1));
    outline.closeSubpath();
    p.setPen(pen(QColor(0, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}
} // namespace

void formulaOne(QPainter& p, const QRectF& card, const QRectF& box)
{
    formulaOnePattern(p, card);
    formulaOneMotif(p, box);
}

namespace {
void sportPattern(QPainter& p, const QRectF& card)
{
    // Running track lanes.
    p.setPen(QPen(QColor(255, 255, 255, 80), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const qreal rad = card.height() * (0.9 + i * 0.25);
        // The common centre lies left of and below the card, so only the upper right arcs show. On
        // a card 100 high the tops of the ellipses are 30, 55, 80 and 105 above its bottom edge,
        // the outermost one passing over the top.
        p.drawEllipse(QPointF(card.left() - card.height() * 0.1, card.bottom() + card.height() * 0.6), rad * 2.2, rad);
    }
}

void sportMotif(QPainter& p, const QRectF& box)
{
    // The halo is given box in the card's coordinates, so it has to be painted before Units
    // changes the scale.
    halo(p, box, QColor(255, 240, 200, 110));
    Units u(p, box);
    // A running figure, drawn as a pictogram.
    QPainterPath limbs;
    // These are only the centre lines of the limbs; the stroker below gives them their thickness.
    limbs.moveTo(54, 30);
    limbs.lineTo(44, 56); // body
    limbs.moveTo(44, 56);
    limbs.lineTo(60, 70);
    limbs.lineTo(56, 92); // front leg
    limbs.moveTo(44, 56);
    limbs.lineTo(32, 72);
    limbs.lineTo(14, 74); // back leg
    limbs.moveTo(16, 34);
    limbs.lineTo(34, 30);
    limbs.lineTo(52, 36);
    limbs.lineTo(66, 50);
    limbs.lineTo(80, 44); // arms
    QPainterPathStroker stroke;
    stroke.setWidth(10);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    // createStroke turns the lines into an outline that can be filled and edged like any other
    // shape, 5 units to each side with round hands and feet. The head is added afterwards so that
    // it is not stroked too.
    QPainterPath figure = stroke.createStroke(limbs);
    figure.addEllipse(QPointF(64, 16), 9, 9);
    // The winding rule must be set before simplified(), which merges the shape by it. With the
    // odd-even rule overlapping limbs could leave holes, and without merging the pen would draw
    // edges inside the figure.
    figure.setFillRule(Qt::WindingFill);
    figure = figure.simplified();
    p.setPen(pen(QColor(90, 20, 0), 2));
    p.setBrush(vertical(6, 96, {{0, QColor(255, 255, 255)}, {1, QColor(255, 230, 180)}}));
    p.drawPath(figure);
    p.setPen(pen(QColor(255, 255, 255, 200), 2.5));
    p.drawLine(QPointF(4, 50), QPointF(20, 50));
    p.drawLine(QPointF(2, 60), QPointF(22, 60));
    p.drawLine(QPointF(8, 84), QPointF(24, 84));
}
} // namespace

void sport(QPainter& p, const QRectF& card, const QRectF& box)
{
    sportPattern(p, card);
    sportMotif(p, box);
}

} // namespace Art::Motifs
