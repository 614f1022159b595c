/*
 * Paints the cards of five common topics. The backgrounds are measured in parts of the card's
 * width and height and the motifs in units of the box, so both grow with the card. Three painters
 * share a background of scattered dots; animals() and technology() draw their own, prints and
 * lines. In each of them the background and the halo have to come before the Units object, which
 * rescales everything drawn after it until the function returns.
 */
#include "motifkit.h"
#include "schoolmotifs.h"
#include <QtMath>

namespace Art::Motifs {
namespace {

// Only the red, green and blue of the colour count: the opacity is drawn anew for each dot, from
// 20 upwards. The size is a radius taken from the card's height in both directions, so the dots
// stay round on a wide card.
void dots(QPainter& p, const QRectF& card, quint32 seed, const QColor& colour)
{
    Scatter s(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 20 + int(s.next() * 30)));
        const qreal size = card.height() * (0.03 + s.next() * 0.06);
        p.drawEllipse(QPointF(card.left() + s.next() * card.width(), card.top() + s.next() * card.height()), size, size);
    }
}

} // namespace

void ethics(QPainter& p, const QRectF& card, const QRectF& box)
{
    dots(p, card, 41, QColor(255, 240, 200));
    halo(p, box, QColor(255, 230, 160, 110));
    Units u(p, box);
    const QPen gold = pen(QColor(80, 50, 0), 2.4);
    p.setPen(gold);
    p.setBrush(vertical(10, 92, {{0, QColor(255, 230, 120)}, {1, QColor(210, 150, 30)}}));
    p.drawRect(QRectF(47, 18, 6, 66));              // the post
    p.drawRoundedRect(QRectF(30, 84, 40, 8), 3, 3); // its foot
    p.drawRect(QRectF(12, 22, 76, 5));              // the beam
    p.drawEllipse(QPointF(50, 14), 6, 6);
    // The cords start at y = 26, inside the beam, so no gap shows. For x = 20 they run down to 7
    // and 33, and the pan spans 4 to 36, a little wider than its cords.
    for (const qreal x : {20.0, 80.0}) {
        p.setPen(pen(QColor(80, 50, 0), 1.4));
        p.drawLine(QPointF(x, 26), QPointF(x - 13, 56));
        p.drawLine(QPointF(x, 26), QPointF(x + 13, 56));
        // The cords needed a thinner pen; the gold brush set for the post is still in force and
        // fills the pan.
        p.setPen(gold);
        QPainterPath pan;
        pan.moveTo(x - 16, 56);
        pan.quadTo(x, 72, x + 16, 56);
        pan.closeSubpath();
        p.drawPath(pan);
    }
}

void animals(QPainter& p, const QRectF& card, const QRectF& box)
{
    Scatter s(42);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        // Two rows by turns: i = 0 lies at 35% of the width and 25% of the height, i = 1 at 45%
        // and 70%.
        const QPointF at(card.left() + card.width() * (0.35 + i * 0.1), card.top() + card.height() * (0.25 + (i % 2) * 0.45));
        p.setBrush(QColor(255, 230, 190, 30));
        p.drawEllipse(at, card.height() * 0.06, card.height() * 0.05);
        p.drawEllipse(at + QPointF(-card.height() * 0.06, -card.height() * 0.08), card.height() * 0.025, card.height() * 0.03);
        p.drawEllipse(at + QPointF(card.height() * 0.06, -card.height() * 0.08), card.height() * 0.025, card.height() * 0.03);
        s.next();
    }
    halo(p, box, QColor(255, 220, 170, 110));
    Units u(p, box);
    p.setPen(pen(QColor(50, 25, 5), 2.4));
    // Starts at 10, the top of the two upper toes (22 - 12), so that toes and pad share one run
    // from light to dark.
    p.setBrush(vertical(10, 92, {{0, QColor(255, 245, 230)}, {1, QColor(230, 200, 160)}}));
    QPainterPath pad;
    // The left half mirrors the right: paired x values add up to 100, such as 72 and 28 or 86 and
    // 14. A point has to be moved together with its partner.
    pad.moveTo(50, 48);
    pad.cubicTo(72, 48, 86, 70, 78, 84);
    pad.cubicTo(70, 96, 58, 86, 50, 86);
    pad.cubicTo(42, 86, 30, 96, 22, 84);
    pad.cubicTo(14, 70, 28, 48, 50, 48);
    p.drawPath(pad);
    const QPointF toes[] = {{18, 40}, {36, 22}, {64, 22}, {82, 40}};
    for (const QPointF& toe : toes)
        p.drawEllipse(toe, 9, 12);
}

void nature(QPainter& p, const QRectF& card, const QRectF& box)
{
    dots(p, card, 43, QColor(220, 255, 180));
    halo(p, box, QColor(255, 240, 150, 110));
    Units u(p, box);
    // A tree on a hill under the sun.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 220, 70));
    p.drawEllipse(QPointF(82, 16), 10, 10);
    p.setPen(pen(QColor(10, 50, 15), 2.4));
    p.setBrush(vertical(78, 96, {{0, QColor(120, 200, 70)}, {1, QColor(50, 130, 40)}}));
    QPainterPath hill;
    hill.moveTo(4, 96);
    hill.quadTo(50, 70, 96, 96);
    hill.closeSubpath();
    p.drawPath(hill);
    p.setBrush(vertical(50, 86, {{0, QColor(150, 100, 50)}, {1, QColor(100, 60, 25)}}));
    // The hill's crest is at y = 83, so a trunk down to 84 stands in the ground. The crown,
    // painted later, hides its upper end.
    p.drawRect(QRectF(44, 50, 12, 34));
    QPainterPath crown;
    const QPointF blobs[] = {{50, 30}, {32, 42}, {68, 42}, {38, 24}, {62, 24}, {50, 48}};
    for (const QPointF& at : blobs)
        crown.addEllipse(at, 17, 15);
    // The default odd-even rule would leave holes where two ellipses overlap. The winding rule has
    // to be set before simplified(), which then merges them into one outline without lines inside
    // the crown.
    crown.setFillRule(Qt::WindingFill);
    p.setBrush(vertical(8, 64, {{0, QColor(160, 235, 90)}, {1, QColor(40, 140, 50)}}));
    p.drawPath(crown.simplified());
}

void technology(QPainter& p, const QRectF& card, const QRectF& box)
{
    p.setPen(QPen(QColor(255, 255, 255, 30), 1.2));
    for (int i = 1; i < 8; ++i) {
        const qreal y = card.top() + card.height() * i / 8.0;
        p.drawLine(QPointF(card.left() + card.width() * 0.3, y), QPointF(card.right(), y));
    }
    halo(p, box, QColor(255, 200, 120, 110));
    Units u(p, box);
    QPainterPath cog;
    const int teeth = 10;
    for (int i = 0; i < teeth * 4; ++i) {
        // Four points make a tooth, 9 degrees apart: the first at 0 and 9 degrees on radius 44,
        // then 18 and 27 on radius 34, and the next tooth starts at 36.
        const qreal angle = (i / qreal(teeth * 4)) * 2 * M_PI;
        const qreal radius = (i % 4 < 2) ? 44 : 34;
        const QPointF at(50 + radius * qCos(angle), 50 + radius * qSin(angle));
        if (i == 0)
            cog.moveTo(at);
        else
            cog.lineTo(at);
    }
    cog.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(50, 50), 13, 13);
    p.setPen(pen(QColor(30, 30, 40), 2.4));
    p.setBrush(vertical(6, 94, {{0, QColor(235, 240, 245)}, {1, QColor(140, 150, 165)}}));
    p.drawPath(cog.subtracted(hole));
    // Without a brush the ring leaves the hole open. Its radius of 22 lies between the hole's 13
    // and the 34 at the foot of the teeth.
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(QColor(255, 170, 40), 3));
    p.drawEllipse(QPointF(50, 50), 22, 22);
}

void language(QPainter& p, const QRectF& card, const QRectF& box)
{
    dots(p, card, 44, QColor(255, 255, 255));
    halo(p, box, QColor(255, 240, 160, 100));
    Units u(p, box);
    auto bubble = [&](const QRectF& body, QPointF tip, const QColor& fill) {
        QPainterPath shape;
        shape.addRoundedRect(body, 12, 12);
        QPainterPath tail;
        // The tail starts 2 units inside the body, so the two overlap and united() gives one
        // outline with no line across the joint. For the first bubble its base runs from (26, 46)
        // to (42, 46).
        tail.moveTo(body.center().x() - 8, body.bottom() - 2);
        tail.lineTo(tip);
        tail.lineTo(body.center().x() + 8, body.bottom() - 2);
        tail.closeSubpath();
        p.setPen(pen(QColor(10, 30, 40), 2.4));
        p.setBrush(fill);
        p.drawPath(shape.united(tail));
    };
    bubble(QRectF(4, 8, 60, 40), QPointF(14, 60), QColor(255, 255, 255));
    // Painted second, so it covers the lower right corner of the first bubble where the two
    // overlap.
    bubble(QRectF(36, 42, 60, 38), QPointF(86, 94), QColor(255, 220, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(10, 80, 100));
    // The middle dot, at (34, 28), is the centre of the first bubble; the next three are centred
    // on (66, 61) in the same way.
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(20 + i * 14, 28), 4, 4);
    p.setBrush(QColor(120, 60, 0));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(52 + i * 14, 61), 4, 4);
}

} // namespace Art::Motifs
