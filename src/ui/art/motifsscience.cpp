// The category motifs of biology, the human body, physics, astronomy and chemistry.
#include "artmotifs.h"
#include "motifkit.h"
#include <QtMath>

namespace Art::Motifs {

namespace {
void biologyPattern(QPainter& p, const QRectF& card)
{
    // Cells as under a microscope.
    Scatter s(5);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        // A cell's size follows the card's height: a draw of 0.5 makes the radius 9.5 % of it.
        const qreal rad = card.height() * (0.05 + s.next() * 0.09);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawEllipse(at, rad, rad * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 20, 50));
        // The nucleus reaches from 0.1 of the radius left of the centre to 0.5 right of it, so it
        // stays inside the flattened cell at any size.
        p.drawEllipse(at + QPointF(rad * 0.2, 0), rad * 0.3, rad * 0.3);
    }
}

void biologyMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 255, 200, 110));
    Units u(p, box);
    // A leaf with its veins and stem, and a ladybird on it.
    QPainterPath leaf;
    leaf.moveTo(18, 86);
    leaf.cubicTo(4, 52, 30, 14, 88, 10);
    leaf.cubicTo(92, 60, 60, 90, 18, 86);
    leaf.closeSubpath();
    p.setPen(pen(QColor(20, 80, 20), 2));
    // The gradient runs along the leaf, from dark at the stalk to light at the tip.
    QLinearGradient green(20, 80, 80, 15);
    green.setColorAt(0, QColor(40, 140, 40));
    green.setColorAt(1, QColor(150, 220, 70));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(pen(QColor(220, 255, 170), 2));
    // The midrib starts outside the leaf, whose base is at (18, 86), so its first stretch serves
    // as the stem.
    p.drawLine(QPointF(10, 94), QPointF(80, 18));
    p.setPen(pen(QColor(210, 250, 160), 1.3));
    for (int i = 1; i <= 4; ++i) {
        // The side veins must start on the midrib, which climbs 76 units over 70, or 15.2 for each
        // 14 to the right. The first starts at (24, 78.8), the last at (66, 33.2).
        const QPointF on(10 + i * 14, 94 - i * 15.2);
        // Both veins shorten towards the tip: the upward one rises by 17 at first and 14 at last,
        // the sideways one goes from 15 to 12.
        p.drawLine(on, on + QPointF(-4, -18 + i));
        p.drawLine(on, on + QPointF(16 - i, 4));
    }
    // Ladybird.
    p.setPen(pen(QColor(20, 20, 20), 1.2));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(60, 52), 10, 8);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(69, 47), 4, 4);
    // The line between the wings uses the dark pen of the outlines, so it has to be drawn before
    // the pen is switched off for the spots.
    p.drawLine(QPointF(51, 56), QPointF(68, 47));
    p.setPen(Qt::NoPen);
    for (const QPointF d : {QPointF(56, 48), QPointF(60, 58), QPointF(64, 53), QPointF(53, 55)})
        p.drawEllipse(d, 1.8, 1.8);
}
} // namespace

void biology(QPainter& p, const QRectF& card, const QRectF& box)
{
    biologyPattern(p, card);
    biologyMotif(p, box);
}

namespace {
void humanPattern(QPainter& p, const QRectF& card)
{
    // A heartbeat across the card.
    const qreal y = card.top() + card.height() * 0.82;
    QPainterPath beat;
    beat.moveTo(card.left(), y);
    const qreal unit = card.height() * 0.1;
    // One beat is 8 units wide and starts and ends on the base line, so beats join without a step.
    // At a card height of 100 a beat takes 80, its highest peak is at 60 and its lowest dip at 90.
    // The last beat may run past the right edge.
    for (qreal x = card.left(); x < card.right(); x += unit * 8) {
        beat.lineTo(x + unit * 3, y);
        beat.lineTo(x + unit * 3.6, y - unit * 0.8);
        beat.lineTo(x + unit * 4.2, y);
        beat.lineTo(x + unit * 4.7, y + unit * 0.8);
        beat.lineTo(x + unit * 5.3, y - unit * 2.2);
        beat.lineTo(x + unit * 5.9, y + unit * 0.6);
        beat.lineTo(x + unit * 6.4, y);
        beat.lineTo(x + unit * 8, y);
    }
    p.setPen(QPen(QColor(255, 255, 255, 90), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The path is open but a brush would still fill it, so there must be none.
    p.setBrush(Qt::NoBrush);
    p.drawPath(beat);
}

void humanMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 230, 200, 110));
    Units u(p, box);
    // A figure with arms and legs spread, in a circle.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 52), 44, 44);
    QPainterPath figure;
    figure.addEllipse(QPointF(50, 20), 9, 9);
    QPainterPath limbs;
    // The limbs are bare centre lines here; each moveTo starts a new one, so neither the arms nor
    // the second leg is tied to the line before.
    limbs.moveTo(50, 32);
    limbs.lineTo(50, 60);
    limbs.moveTo(16, 38);
    limbs.lineTo(50, 40);
    limbs.lineTo(84, 38);
    limbs.moveTo(50, 60);
    limbs.lineTo(32, 90);
    limbs.moveTo(50, 60);
    limbs.lineTo(68, 90);
    // The stroker turns the lines into shapes 9 units wide, which can be united with the head into
    // one figure with a single outline and one gradient. The round cap at the neck reaches up to
    // 27.5 and the head down to 29, so the two do join.
    QPainterPathStroker stroke;
    stroke.setWidth(9);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    figure = figure.united(stroke.createStroke(limbs));
    p.setPen(pen(QColor(90, 10, 20), 2));
    p.setBrush(vertical(10, 92, {{0, QColor(255, 255, 255)}, {1, QColor(255, 210, 190)}}));
    p.drawPath(figure);
    // A heart on the chest.
    QPainterPath heart;
    heart.moveTo(53, 53);
    heart.cubicTo(47, 48, 45, 44, 49, 42);
    heart.cubicTo(51, 41, 53, 43, 53, 44);
    heart.cubicTo(53, 43, 55, 41, 57, 42);
    heart.cubicTo(61, 44, 59, 48, 53, 53);
    heart.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 40));
    // The heart was built around x = 53; the shift of 3 to the left puts it on the body's middle
    // line at 50.
    p.drawPath(heart.translated(-3, -1));
}
} // namespace

void human(QPainter& p, const QRectF& card, const QRectF& box)
{
    humanPattern(p, card);
    humanMotif(p, box);
}

namespace {
void physicsPattern(QPainter& p, const QRectF& card)
{
    // A formula and a wave, faintly.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    QPainterPath wave;
    // Straight pieces between 101 points stand in for the curve. The sine runs to 35 radians, a
    // little over five and a half waves, and stays between 78 and 92 % of the card's height.
    for (int i = 0; i <= 100; ++i) {
        const QPointF q(card.left() + card.width() * i / 100.0, card.top() + card.height() * (0.85 + 0.07 * std::sin(i * 0.35)));
        i == 0 ? wave.moveTo(q) : wave.lineTo(q);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    // The formula is drawn as a path: the brush colours it, and a pen would add an outline to the
    // letters.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(fittedText(QStringLiteral("E = mc²"), QRectF(card.right() - card.width() * 0.32, card.top() + card.height() * 0.04,
                                                        card.width() * 0.28, card.height() * 0.14), false, true));
}

void physicsMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(120, 180, 255, 90));
    Units u(p, box);
    // An atom: three orbits around the nucleus.
    for (int i = 0; i < 3; ++i) {
        // Each orbit is the same flat ellipse, turned by 0°, 60° and 120° about the centre. The
        // restore in each pass keeps the turns from adding up.
        p.save();
        p.translate(50, 50);
        p.rotate(i * 60);
        p.setPen(pen(QColor(0, 20, 60), 4.5));
        p.setBrush(Qt::NoBrush);
        // The orbit is drawn twice, first wide and dark, then narrower and light, which leaves a
        // dark rim of about one unit on both sides and keeps crossing orbits apart.
        p.drawEllipse(QPointF(0, 0), 44, 16);
        p.setPen(pen(QColor(170, 220, 255), 2.4));
        p.drawEllipse(QPointF(0, 0), 44, 16);
        p.setPen(pen(QColor(0, 20, 60), 1));
        p.setBrush(QColor(255, 230, 80));
        // The middle electron sits at the other end of its orbit. The three then stand at 0°, 240°
        // and 120°, evenly around the nucleus; without the change of sign they would crowd
        // together at 0°, 60° and 120°.
        p.drawEllipse(QPointF(i == 1 ? -44 : 44, 0), 4.5, 4.5);
        p.restore();
    }
    QRadialGradient nucleus(47, 46, 12);
    nucleus.setColorAt(0, QColor(255, 200, 200));
    nucleus.setColorAt(1, QColor(220, 30, 40));
    p.setPen(pen(QColor(80, 0, 0), 1.2));
    p.setBrush(nucleus);
    p.drawEllipse(QPointF(50, 50), 9, 9);
}
} // namespace

void physics(QPainter& p, const QRectF& card, const QRectF& box)
{
    physicsPattern(p, card);
    physicsMotif(p, box);
}

namespace {
void astronomyPattern(QPainter& p, const QRectF& card)
{
    // A nebula and many stars.
    QRadialGradient nebula(card.left() + card.width() * 0.7, card.top() + card.height() * 0.6, card.width() * 0.4);
    nebula.setColorAt(0, QColor(200, 80, 200, 70));
    nebula.setColorAt(1, QColor(60, 0, 120, 0));
    // The outer colour has alpha 0 and continues beyond the gradient's radius, so the fill leaves
    // the rest of the card as it was.
    p.fillRect(card, nebula);
    scatterStars(p, card, 16, 90, 255);
    // scatterStars leaves its last star's brush behind, so the colour is set anew; the sparkles
    // also rely on it having switched the pen off.
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(sparkle(QPointF(card.right() - card.width() * 0.05, card.top() + card.height() * 0.16), card.height() * 0.05));
    p.drawPath(sparkle(QPointF(card.left() + card.width() * 0.4, card.bottom() - card.height() * 0.1), card.height() * 0.04));
}

void astronomyMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // Saturn with its ring, and a small moon.
    const QPointF c(50, 52);
    QPainterPath planet;
    planet.addEllipse(c, 27, 27);
    QRadialGradient body(c - QPointF(9, 10), 40);
    body.setColorAt(0, QColor(255, 240, 190));
    body.setColorAt(0.6, QColor(230, 170, 80));
    body.setColorAt(1, QColor(120, 70, 20));
    p.save();
    // Turning about c takes three steps: origin to c, turn, origin back. The planet and ring below
    // can then be given in upright box coordinates.
    p.translate(c);
    p.rotate(-20);
    p.translate(-c);
    // Back half of the ring, then the planet, then the front half.
    QPainterPath ring;
    ring.addEllipse(c, 47, 13);
    QPainterPath hole;
    hole.addEllipse(c, 34, 8);
    // What remains is a band 13 units wide at the sides but 5 at the front and back, as of a flat
    // ring seen at a slant.
    ring = ring.subtracted(hole);
    QPainterPath back;
    // This rectangle takes in the half above the planet's centre. The painter does the tilting, so
    // the cut follows the ring's long axis.
    back.addRect(QRectF(0, 0, 100, c.y()));
    p.setPen(pen(QColor(80, 50, 20), 1));
    p.setBrush(horizontal(3, 97, {{0, QColor(200, 160, 110)}, {0.5, QColor(255, 235, 190)}, {1, QColor(170, 130, 80)}}));
    p.drawPath(ring.intersected(back));
    p.setBrush(body);
    p.drawPath(planet);
    p.save();
    // The two bands are longer than the planet is wide and are cut to its disc. The restore has to
    // come before the front of the ring is drawn, or the ring would be cut off there too.
    p.setClipPath(planet);
    p.setPen(QPen(QColor(180, 110, 40, 120), 3));
    p.drawLine(QPointF(20, 45), QPointF(80, 45));
    p.drawLine(QPointF(20, 58), QPointF(80, 58));
    p.restore();
    QPainterPath front;
    front.addRect(QRectF(0, c.y(), 100, 50));
    p.setPen(pen(QColor(80, 50, 20), 1));
    // The brush still holds the planet's colours, so the ring's gradient is set again. It spans 3
    // to 97, the ring's full width of 47 on each side of 50, so both halves match.
    p.setBrush(horizontal(3, 97, {{0, QColor(200, 160, 110)}, {0.5, QColor(255, 235, 190)}, {1, QColor(170, 130, 80)}}));
    p.drawPath(ring.intersected(front));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 215, 230));
    // The moon is placed after the restore, so its position is not tilted with the planet.
    p.drawEllipse(QPointF(86, 16), 5, 5);
}
} // namespace

void astronomy(QPainter& p, const QRectF& card, const QRectF& box)
{
    astronomyPattern(p, card);
    astronomyMotif(p, box);
}

namespace {
void chemistryPattern(QPainter& p, const QRectF& card)
{
    // Benzene rings.
    auto hexagon = [&](QPointF c, qreal rad) {
        QPainterPath h;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30° puts one corner at the top (30 + 4 * 60 = 270) and one at the
            // bottom, with upright sides.
            const qreal a = qDegreesToRadians(30.0 + i * 60.0);
            const QPointF q = c + QPointF(std::cos(a), std::sin(a)) * rad;
            i == 0 ? h.moveTo(q) : h.lineTo(q);
        }
        h.closeSubpath();
        return h;
    };
    p.setPen(QPen(QColor(255, 255, 255, 50), 1.5));
    p.setBrush(Qt::NoBrush);
    const qreal rad = card.height() * 0.13;
    for (int i = 0; i < 7; ++i) {
        // The centres move from 42 to 96 % of the card's width, even ones low and odd ones high,
        // in a zigzag.
        const QPointF c(card.left() + card.width() * (0.42 + 0.09 * i), card.top() + card.height() * (i % 2 ? 0.2 : 0.8));
        p.drawPath(hexagon(c, rad));
        // The circle at 0.55 of the radius clears the hexagon's sides, which come no closer to the
        // centre than 0.87.
        p.drawEllipse(c, rad * 0.55, rad * 0.55);
    }
}

void chemistryMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(200, 255, 200, 90));
    Units u(p, box);
    // An Erlenmeyer flask, bubbling.
    QPainterPath flask;
    flask.moveTo(40, 8);
    flask.lineTo(60, 8);
    flask.lineTo(60, 12);
    flask.lineTo(57, 12);
    flask.lineTo(57, 36);
    flask.lineTo(86, 84);
    flask.cubicTo(89, 90, 86, 94, 80, 94);
    flask.lineTo(20, 94);
    flask.cubicTo(14, 94, 11, 90, 14, 84);
    flask.lineTo(43, 36);
    flask.lineTo(43, 12);
    flask.lineTo(40, 12);
    flask.closeSubpath();
    // The flask is painted twice: here as tinted glass without a pen, and at the end as an outline
    // alone, so the liquid cannot cover the line's inner half.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 250, 255, 110));
    p.drawPath(flask);
    QPainterPath liquid;
    liquid.addRect(QRectF(0, 60, 100, 40));
    QRectF top(0, 56, 100, 8);
    QPainterPath surface;
    surface.addEllipse(top);
    // The ellipse lifts the liquid's level from 60 to about 56 with a slight curve. Both shapes
    // are as wide as the box, and the intersection cuts them to the flask's walls.
    liquid = liquid.united(surface).intersected(flask);
    p.setBrush(vertical(58, 94, {{0, QColor(180, 255, 80)}, {1, QColor(30, 170, 50)}}));
    p.drawPath(liquid);
    p.setBrush(QColor(255, 255, 255, 190));
    // The height decides a bubble's size: above 40, in the neck, the radius is 3.2, lower down
    // 2.4. So the one at (49, 28) is large and the one at (50, 48) small.
    for (const QPointF b : {QPointF(40, 78), QPointF(55, 84), QPointF(62, 70), QPointF(47, 66), QPointF(50, 48), QPointF(49, 28), QPointF(53, 14)})
        p.drawEllipse(b, b.y() < 40 ? 3.2 : 2.4, b.y() < 40 ? 3.2 : 2.4);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(46, 14, 2.5, 20));
    p.setPen(pen(QColor(0, 60, 50), 2.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flask);
}
} // namespace

void chemistry(QPainter& p, const QRectF& card, const QRectF& box)
{
    chemistryPattern(p, card);
    chemistryMotif(p, box);
}

} // namespace Art::Motifs
