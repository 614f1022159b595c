/*
 * Paints the cards of six school subjects. Each painter works first in the card's coordinates,
 * with a faint pattern over the whole card and a halo behind the box, and then in box units, once
 * a Units object has mapped the box to 100 x 100. The order matters: that scaling lasts until the
 * function ends, so a pattern drawn after it would land in the wrong place and size. Shapes are
 * laid back to front, and pen and brush stay in force until they are set again.
 */
#include "motifkit.h"
#include "schoolmotifs.h"
#include <QStringList>
#include <QtMath>

namespace Art::Motifs {
namespace {

// Faint signs scattered over the card, the subject's pattern.
void scatterSigns(QPainter& p, const QRectF& card, const QStringList& signs, quint32 seed)
{
    // Size, place, tilt and opacity all come from this one sequence, so one next() more or less in
    // the loop changes the pattern after it.
    Scatter s(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i) {
        const qreal size = card.height() * (0.14 + s.next() * 0.16);
        const QPointF at(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        p.save();
        p.translate(at);
        // The text's rectangle is centred on the origin, so the sign turns about its own middle. A
        // next() of 0.5 leaves it upright, 0.75 tilts it by 10 degrees.
        p.rotate((s.next() - 0.5) * 40);
        p.setBrush(QColor(255, 255, 255, 18 + int(s.next() * 22)));
        // The twelve places go round the list: six signs appear twice each, the four of english()
        // three times. The list must not be empty, as the remainder divides by its size.
        p.drawPath(fittedText(signs[i % signs.size()], QRectF(-size / 2, -size / 2, size, size)));
        p.restore();
    }
}

// The width is in box units: on a box 200 pixels wide the line is 4.8 pixels.
const QPen dark(const QColor& c = QColor(20, 20, 40)) { return pen(c, 2.4); }

} // namespace

void maths(QPainter& p, const QRectF& card, const QRectF& box)
{
    scatterSigns(p, card, {"+", "−", "×", "÷", "=", "%"}, 31);
    halo(p, box, QColor(140, 200, 255, 110));
    Units u(p, box);
    QPainterPath square;
    square.moveTo(12, 88);
    square.lineTo(12, 14);
    square.lineTo(86, 88);
    square.closeSubpath();
    QPainterPath hole;
    hole.moveTo(24, 78);
    hole.lineTo(24, 44);
    hole.lineTo(58, 78);
    hole.closeSubpath();
    p.setPen(dark());
    p.setBrush(vertical(14, 88, {{0, QColor(255, 240, 120)}, {1, QColor(240, 170, 20)}}));
    // Subtracting makes the hole a real opening: the card shows through, and the pen outlines the
    // inner edge as well as the outer one.
    p.drawPath(square.subtracted(hole));
    p.setPen(pen(QColor(120, 70, 0), 1.2));
    // The slope crosses x = 17 at y = 19, so 20 is the first mark that lies wholly inside the
    // triangle.
    for (int mark = 20; mark <= 80; mark += 10)
        p.drawLine(QPointF(12, mark), QPointF(17, mark));
    letter(p, fittedText(QStringLiteral("π"), QRectF(54, 8, 38, 42)),
           {QBrush(QColor(255, 255, 255)), QColor(10, 30, 80), 2.0, QPointF(1.5, 1.5), QColor(0, 0, 0, 90)});
}

void german(QPainter& p, const QRectF& card, const QRectF& box)
{
    scatterSigns(p, card, {"Ä", "ß", "Ö", "Ü", "a", "e"}, 32);
    halo(p, box, QColor(255, 210, 80, 110));
    Units u(p, box);
    for (int side = 0; side < 2; ++side) {
        // 6 and 94 lie equally far from the spine at 50, so one path gives two mirrored pages,
        // with the curves' control points at x = 28 and x = 72.
        const qreal out = side == 0 ? 6 : 94;
        QPainterPath page;
        page.moveTo(50, 40);
        page.quadTo((50 + out) / 2, 30, out, 36);
        page.lineTo(out, 86);
        page.quadTo((50 + out) / 2, 80, 50, 90);
        page.closeSubpath();
        // Set again on each pass, as the lines of text leave a thin grey pen behind.
        p.setPen(dark());
        p.setBrush(vertical(30, 90, {{0, QColor(255, 255, 250)}, {1, QColor(230, 220, 200)}}));
        p.drawPath(page);
        p.setPen(pen(QColor(150, 140, 130), 1.4));
        for (int line = 0; line < 4; ++line) {
            const qreal y = 50 + line * 8;
            p.drawLine(QPointF(side == 0 ? 14 : 58, y), QPointF(side == 0 ? 42 : 86, y));
        }
    }
    letter(p, fittedText(QStringLiteral("ABC"), QRectF(14, 4, 72, 28)),
           {QBrush(QColor(255, 210, 40)), QColor(60, 0, 0), 2.0, QPointF(1.5, 1.5), QColor(0, 0, 0, 90)});
}

void english(QPainter& p, const QRectF& card, const QRectF& box)
{
    scatterSigns(p, card, {"a", "the", "is", "ABC"}, 33);
    halo(p, box, QColor(255, 255, 255, 70));
    Units u(p, box);
    const QRectF flag(6, 22, 88, 56);
    QPainterPath shape;
    shape.addRoundedRect(flag, 4, 4);
    p.save();
    // The diagonals end in the flag's corners and their thick strokes reach past them; the clip
    // trims them to the rounded shape.
    p.setClipPath(shape);
    p.fillRect(flag, QColor(1, 33, 105));
    auto diagonals = [&](const QColor& c, qreal width) {
        p.setPen(QPen(c, width));
        p.drawLine(flag.topLeft(), flag.bottomRight());
        p.drawLine(flag.bottomLeft(), flag.topRight());
    };
    // Both white strokes come before the red ones. Done one diagonal at a time, the second white
    // stroke would cover the first red one at the crossing.
    diagonals(Qt::white, 12);
    diagonals(QColor(200, 16, 46), 4);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The bars are centred on (50, 50), and red 10 wide on white 16 leaves a white rim of 3 on
    // each side.
    p.drawRect(QRectF(42, 22, 16, 56));
    p.drawRect(QRectF(6, 42, 88, 16));
    p.setBrush(QColor(200, 16, 46));
    p.drawRect(QRectF(45, 22, 10, 56));
    p.drawRect(QRectF(6, 45, 88, 10));
    p.restore();
    // Drawn after restore(), since the clip would cut away the outer half of this stroke.
    p.setPen(dark(QColor(10, 10, 30)));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}

void french(QPainter& p, const QRectF& card, const QRectF& box)
{
    scatterSigns(p, card, {"é", "è", "ç", "à", "ê"}, 34);
    halo(p, box, QColor(255, 255, 255, 80));
    Units u(p, box);
    QPainterPath tower;
    tower.moveTo(50, 4);
    tower.cubicTo(53, 30, 60, 60, 86, 94);
    tower.lineTo(66, 94);
    // The arch between the feet: the control point at 70 pulls the curve up to y = 82.
    tower.quadTo(50, 70, 34, 94);
    tower.lineTo(14, 94);
    tower.cubicTo(40, 60, 47, 30, 50, 4);
    p.setPen(dark(QColor(40, 30, 20)));
    p.setBrush(vertical(4, 94, {{0, QColor(220, 200, 160)}, {1, QColor(150, 110, 60)}}));
    p.drawPath(tower);
    p.setPen(pen(QColor(40, 30, 20), 3));
    p.drawLine(QPointF(29, 66), QPointF(71, 66));
    p.drawLine(QPointF(40, 40), QPointF(60, 40));
    // Each further band is this one moved by its own width or twice that; without a pen no line
    // parts them.
    const QRectF band(62, 8, 10, 18);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 85, 164));
    p.drawRect(band);
    p.setBrush(Qt::white);
    p.drawRect(band.translated(10, 0));
    p.setBrush(QColor(239, 65, 53));
    p.drawRect(band.translated(20, 0));
}

void latin(QPainter& p, const QRectF& card, const QRectF& box)
{
    scatterSigns(p, card, {"I", "V", "X", "L", "C", "M"}, 35);
    halo(p, box, QColor(255, 230, 170, 110));
    Units u(p, box);
    // A laurel wreath around the Romans' letters.
    p.setPen(pen(QColor(30, 60, 10), 1.4));
    p.setBrush(vertical(6, 94, {{0, QColor(190, 230, 90)}, {1, QColor(70, 140, 40)}}));
    // From the bottom up each side, the leaves lying along the circle.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 7; ++i) {
            // Degrees from the bottom of the circle, 24 to 156, which leaves equal gaps at bottom
            // and top. At i = 3 the turn is 90, so the two leaves sit at (88, 52) and (12, 52).
            const qreal turn = 24.0 + i * 22.0;
            const qreal t = qDegreesToRadians(turn);
            p.save();
            p.translate(50 + side * 38 * qSin(t), 52 + 38 * qCos(t));
            p.rotate(-side * turn);
            p.drawEllipse(QPointF(0, 0), 5, 11);
            p.restore();
        }
    letter(p, fittedText(QStringLiteral("SPQR"), QRectF(24, 38, 52, 26)),
           {QBrush(QColor(255, 235, 160)), QColor(70, 40, 0), 1.8, QPointF(1.2, 1.2), QColor(0, 0, 0, 90)});
}

void painting(QPainter& p, const QRectF& card, const QRectF& box)
{
    Scatter s(36);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 10; ++i) {
        p.setBrush(QColor::fromHsv(int(s.next() * 360), 160, 255, 30));
        p.drawEllipse(QPointF(card.left() + s.next() * card.width(), card.top() + s.next() * card.height()),
                      card.height() * 0.12, card.height() * 0.08);
    }
    halo(p, box, QColor(255, 220, 150, 110));
    Units u(p, box);
    QPainterPath palette;
    palette.addEllipse(QRectF(6, 18, 84, 68));
    QPainterPath thumb;
    thumb.addEllipse(QRectF(58, 58, 14, 12));
    QPainterPath notch;
    notch.addEllipse(QRectF(70, 70, 26, 20));
    p.setPen(dark(QColor(80, 45, 10)));
    p.setBrush(vertical(18, 86, {{0, QColor(240, 200, 140)}, {1, QColor(190, 130, 60)}}));
    // The thumb hole lies wholly inside the palette, while the notch reaches past its edge and so
    // bites an open piece out of the rim.
    p.drawPath(palette.subtracted(thumb).subtracted(notch));
    const QColor dabs[] = {QColor(230, 30, 40), QColor(255, 210, 0), QColor(30, 120, 230), QColor(40, 170, 60), QColor(255, 255, 255)};
    const QPointF at[] = {{24, 36}, {42, 28}, {62, 32}, {22, 58}, {38, 70}};
    p.setPen(pen(QColor(60, 30, 10), 1.2));
    // The colours and places are read in step, so both arrays need an entry for each pass.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(at[i], 7, 6);
    }
    p.setPen(pen(QColor(60, 30, 10), 1.6));
    p.setBrush(QColor(120, 70, 30));
    QPainterPath brush;
    brush.moveTo(92, 6);
    brush.lineTo(97, 10);
    brush.lineTo(62, 52);
    brush.lineTo(58, 49);
    brush.closeSubpath();
    p.drawPath(brush);
    // The same blue as the third dab, painted last so that it covers the end of the brush.
    p.setBrush(QColor(30, 120, 230));
    p.drawEllipse(QPointF(58, 53), 4, 4);
}

} // namespace Art::Motifs
