// The category motifs of computer, geography, USA, internet, politics and the mystery round.
#include "artmotifs.h"
#include "motifkit.h"
#include <QtMath>

namespace Art::Motifs {

namespace {
void computerPattern(QPainter& p, const QRectF& card)
{
    // Circuit traces.
    Scatter s(7);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 12; ++i) {
        const qreal y = card.top() + card.height() * (0.08 + s.next() * 0.84);
        const qreal x0 = card.left() + s.next() * card.width();
        const qreal len = card.width() * (0.1 + s.next() * 0.25);
        // Signed, so a trace can turn up or down: with next() from 0 to 1 the bend is at most 0.15
        // of the card's height either way.
        const qreal bend = (s.next() - 0.5) * card.height() * 0.3;
        p.setPen(QPen(QColor(60, 200, 255, 60), 1.5));
        QPainterPath trace;
        trace.moveTo(x0, y);
        trace.lineTo(x0 + len * 0.5, y);
        // The x step equals the size of the bend, which makes the slanted piece run at 45 degrees.
        // With len = 60 and bend = -10 the trace goes 30 across, 10 across and 10 up, then 20
        // across to its pad.
        trace.lineTo(x0 + len * 0.5 + qAbs(bend), y + bend);
        trace.lineTo(x0 + len, y + bend);
        p.drawPath(trace);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 255, 90));
        p.drawEllipse(QPointF(x0 + len, y + bend), 2.5, 2.5);
        // Cleared again for the next round: drawPath fills even an open path, so the next trace
        // would otherwise get a filled area.
        p.setBrush(Qt::NoBrush);
    }
}

void computerMotif(QPainter& p, const QRectF& box)
{
    // Painted before Units for the same reason as in the other motifs: box is in card coordinates,
    // the numbers after it in hundredths of the box.
    halo(p, box, QColor(80, 200, 255, 80));
    Units u(p, box);
    // A monitor on its stand, with a keyboard.
    p.setPen(pen(QColor(10, 20, 30), 2));
    p.setBrush(vertical(10, 70, {{0, QColor(220, 225, 235)}, {1, QColor(150, 160, 175)}}));
    p.drawRoundedRect(QRectF(8, 10, 84, 58), 5, 5);
    // The gradient runs from the upper left to the lower right of the screen, which gives the
    // glass a slanting sheen.
    QLinearGradient screen(14, 16, 86, 62);
    screen.setColorAt(0, QColor(40, 140, 230));
    screen.setColorAt(1, QColor(10, 40, 120));
    p.setBrush(screen);
    p.drawRect(QRectF(14, 16, 72, 45));
    p.setPen(pen(QColor(140, 255, 160), 2.4));
    p.drawLine(QPointF(20, 25), QPointF(40, 25));
    p.drawLine(QPointF(20, 33), QPointF(56, 33));
    p.drawLine(QPointF(26, 41), QPointF(50, 41));
    p.drawLine(QPointF(26, 49), QPointF(44, 49));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    // The cursor block stands 3 units after the end of the last line of text, at 44, and is
    // centred on that line's height of 49.
    p.drawRect(QRectF(47, 46, 5, 6));
    // The outline pen was switched off for the cursor and is needed again for the stand and the
    // keyboard.
    p.setPen(pen(QColor(10, 20, 30), 2));
    p.setBrush(QColor(170, 180, 195));
    QPainterPath stand;
    stand.moveTo(42, 68);
    stand.lineTo(58, 68);
    stand.lineTo(62, 78);
    stand.lineTo(38, 78);
    stand.closeSubpath();
    p.drawPath(stand);
    QPainterPath keyboard;
    // The front edge is wider than the back one, 88 against 72, so the keyboard seems to lie flat
    // before the monitor.
    keyboard.moveTo(14, 82);
    keyboard.lineTo(86, 82);
    keyboard.lineTo(94, 95);
    keyboard.lineTo(6, 95);
    keyboard.closeSubpath();
    p.setBrush(vertical(82, 95, {{0, QColor(225, 230, 240)}, {1, QColor(150, 160, 175)}}));
    p.drawPath(keyboard);
    p.setPen(pen(QColor(90, 100, 115), 1));
    // The two row lines widen with the keyboard and stay about 3 units inside its slanted sides:
    // at y = 87 the left side is at 10.9 and the line starts at 14.
    p.drawLine(QPointF(14, 87), QPointF(86, 87));
    p.drawLine(QPointF(11, 91), QPointF(89, 91));
}
} // namespace

void computer(QPainter& p, const QRectF& card, const QRectF& box)
{
    computerPattern(p, card);
    computerMotif(p, box);
}

namespace {
void geographyPattern(QPainter& p, const QRectF& card)
{
    // Lines of latitude and longitude over the card, as on a map.
    p.setPen(QPen(QColor(255, 255, 255, 35), 1));
    // Counting starts at 1 and stops before the last part, so no line falls on the card's edge. At
    // 280 by 120 both directions are spaced 20 apart and the grid is square.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(card.left(), card.top() + i * card.height() / 6), QPointF(card.right(), card.top() + i * card.height() / 6));
    for (int i = 1; i < 14; ++i)
        p.drawLine(QPointF(card.left() + i * card.width() / 14, card.top()), QPointF(card.left() + i * card.width() / 14, card.bottom()));
}

// Land on the globe: Europe and Africa, roughly.
QPainterPath europeAndAfrica()
{
    // The coordinates belong to the 100 by 100 space of geographyMotif and fit its globe around
    // (50, 50); moving or resizing the globe means changing them too. Each closed piece is a
    // separate subpath whose last curve ends at its starting point.
    QPainterPath land;
    land.moveTo(44, 10);
    land.cubicTo(52, 8, 64, 12, 70, 20);
    land.cubicTo(66, 26, 60, 24, 58, 30);
    land.cubicTo(54, 32, 46, 30, 42, 34);
    land.cubicTo(36, 30, 38, 18, 44, 10);
    land.closeSubpath();
    land.moveTo(38, 38);
    land.cubicTo(48, 34, 62, 36, 68, 44);
    land.cubicTo(72, 52, 66, 60, 62, 66);
    land.cubicTo(58, 76, 56, 86, 50, 90);
    land.cubicTo(46, 84, 46, 74, 42, 66);
    land.cubicTo(36, 62, 28, 58, 30, 48);
    land.cubicTo(32, 42, 34, 40, 38, 38);
    land.closeSubpath();
    land.moveTo(76, 62);
    land.cubicTo(80, 60, 84, 64, 82, 72);
    land.cubicTo(79, 76, 76, 72, 76, 62);
    land.closeSubpath();
    return land;
}

void geographyMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    const QPointF c(50, 50);
    const qreal rad = 44;
    QPainterPath globe;
    globe.addEllipse(c, rad, rad);
    QRadialGradient sea(c - QPointF(15, 15), rad * 1.5);
    sea.setColorAt(0, QColor(120, 200, 255));
    sea.setColorAt(1, QColor(10, 60, 150));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawPath(globe);
    // The layers depend on their order: land over sea, the grid over both, then the shading over
    // everything. The clip holds them all inside the globe until restore.
    p.save();
    p.setClipPath(globe);
    const QPainterPath land = europeAndAfrica();
    p.setBrush(vertical(10, 90, {{0, QColor(130, 200, 80)}, {0.6, QColor(200, 180, 90)}, {1, QColor(60, 150, 60)}}));
    p.setPen(pen(QColor(30, 80, 30), 1));
    p.drawPath(land);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    // Ellipses of full height and widths of a quarter, a half and three quarters look like
    // meridians on a sphere. Each one gives a left and a right meridian.
    for (int i = 1; i < 4; ++i)
        p.drawEllipse(c, rad * i / 4.0, rad);
    // The parallels at 18, 34, 50, 66 and 82 are drawn across the whole width and rely on the clip
    // to end at the globe's rim.
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(0, 50 + i * 16), QPointF(100, 50 + i * 16));
    // Light comes from the upper left: a white gleam around (36, 36) is gone at 0.6 of the radius,
    // and from there the shade deepens. The far rim is about 63.8 away from that centre, 0.91 of
    // the radius, so the full darkness of the last stop is not reached.
    QRadialGradient shade(c + QPointF(-14, -14), rad * 1.6);
    shade.setColorAt(0, QColor(255, 255, 255, 60));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(globe);
    p.restore();
    // The rim is drawn after restore because the clip would cut off the outer half of the pen's
    // width.
    p.setPen(pen(QColor(0, 30, 60), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(globe);
}
} // namespace

void geography(QPainter& p, const QRectF& card, const QRectF& box)
{
    geographyPattern(p, card);
    geographyMotif(p, box);
}

namespace {
void usaPattern(QPainter& p, const QRectF& card)
{
    // Stripes fading in from the right.
    const qreal h = card.height() / 13;
    p.setPen(Qt::NoPen);
    // Of thirteen stripes the seven even ones are painted, so both the top and the bottom stripe
    // are red.
    for (int i = 0; i < 13; i += 2) {
        // Left of the gradient's start its first colour goes on, which is fully transparent. The
        // left 30 percent of the card therefore stays clear.
        QLinearGradient fade(card.left() + card.width() * 0.3, 0, card.right(), 0);
        fade.setColorAt(0, QColor(200, 30, 50, 0));
        fade.setColorAt(1, QColor(200, 30, 50, 130));
        p.setBrush(fade);
        p.drawRect(QRectF(card.left(), card.top() + i * h, card.width(), h));
    }
    p.setBrush(QColor(255, 255, 255, 70));
    Scatter s(13);
    // With next() from 0 to 1 the stars are centred between 35 and 95 percent of the width, over
    // the part where the stripes show.
    for (int i = 0; i < 12; ++i)
        p.drawPath(star(QPointF(card.left() + card.width() * (0.35 + s.next() * 0.6), card.top() + s.next() * card.height()),
                        card.height() * 0.035, card.height() * 0.015));
}

void usaMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // The star-spangled banner, waving.
    auto at = [](qreal u, qreal v) { return QPointF(8 + u * 84, 18 + v * 60 + std::sin(u * 6.0) * 5); };
    // Cuts a piece out of the flag, given in fractions of its width and height, and bends it
    // through at. As the wave depends on u only, all pieces rise and fall together and their side
    // edges stay upright. Stripes, blue field, shading and outline are all made with it.
    auto band = [&](qreal u0, qreal u1, qreal v0, qreal v1) {
        QPainterPath c;
        c.moveTo(at(u0, v0));
        for (int k = 1; k <= 12; ++k)
            c.lineTo(at(u0 + (u1 - u0) * k / 12, v0));
        for (int k = 12; k >= 0; --k)
            c.lineTo(at(u0 + (u1 - u0) * k / 12, v1));
        c.closeSubpath();
        return c;
    };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 13; ++i) {
        p.setBrush(i % 2 ? QColor(255, 255, 255) : QColor(200, 20, 45));
        p.drawPath(band(0, 1, i / 13.0, (i + 1) / 13.0));
    }
    p.setBrush(QColor(30, 50, 130));
    // The blue field covers the first seven stripes exactly, hence 7 / 13, and has to be painted
    // after them.
    p.drawPath(band(0, 0.42, 0, 7 / 13.0));
    p.setBrush(QColor(255, 255, 255));
    // Odd rows are shifted by 0.04, half the column spacing, so the stars are staggered. The
    // centres end at 0.405 across and 0.43 down, inside the field's 0.42 and 0.54. Sending them
    // through at makes them follow the wave.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            const QPointF c = at(0.045 + col * 0.08 + (row % 2) * 0.04, 0.07 + row * 0.12);
            p.drawPath(star(c, 2.8, 1.2));
        }
    // Shading of the folds.
    p.setBrush(horizontal(8, 92, {{0, QColor(0, 0, 0, 0)}, {0.26, QColor(0, 0, 0, 60)}, {0.5, QColor(255, 255, 255, 40)}, {0.78, QColor(0, 0, 0, 60)}, {1, QColor(0, 0, 0, 0)}}));
    // One band over the whole cloth takes the shading and then the outline. The dark stops at 0.26
    // and 0.78 are where sin(u * 6) has its extremes, so a change to the wave in at has to move
    // them as well.
    const QPainterPath flag = band(0, 1, 0, 1);
    p.drawPath(flag);
    p.setPen(pen(QColor(10, 10, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}
} // namespace

void usa(QPainter& p, const QRectF& card, const QRectF& box)
{
    usaPattern(p, card);
    usaMotif(p, box);
}

namespace {
void internetPattern(QPainter& p, const QRectF& card)
{
    // A net of linked nodes.
    Scatter s(14);
    // All positions are collected first, as the links need every pair before any dot is drawn.
    QList<QPointF> nodes;
    for (int i = 0; i < 16; ++i)
        nodes << QPointF(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
    p.setPen(QPen(QColor(120, 255, 160, 45), 1.2));
    // Starting j after i visits each pair once and leaves out a node with itself. A link drawn
    // twice would look brighter, since the pen is translucent. Sixteen nodes give 120 pairs, of
    // which only those closer than 0.6 of the card's height are joined.
    for (int i = 0; i < nodes.size(); ++i)
        for (int j = i + 1; j < nodes.size(); ++j)
            if (QLineF(nodes[i], nodes[j]).length() < card.height() * 0.6)
                p.drawLine(nodes[i], nodes[j]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 255, 160, 100));
    for (const QPointF n : nodes)
        p.drawEllipse(n, 2.5, 2.5);
}

void internetMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(100, 255, 180, 80));
    Units u(p, box);
    // The at sign in a glowing ring.
    p.setPen(pen(QColor(0, 40, 40), 2));
    // The bright centre lies up and to the left of the disc's middle at (50, 50), so the disc
    // looks domed.
    QRadialGradient disc(40, 35, 60);
    disc.setColorAt(0, QColor(120, 240, 255));
    disc.setColorAt(1, QColor(0, 110, 150));
    p.setBrush(disc);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    // The sign is a path rather than drawn text, so it scales with the motif and can be filled and
    // edged like a shape.
    const QPainterPath at = fittedText(QStringLiteral("@"), QRectF(16, 16, 68, 68));
    letter(p, at, {QBrush(QColor(255, 255, 255)), QColor(0, 50, 60), 1.5, QPointF(1, 1.5), QColor(0, 0, 0, 90)});
}
} // namespace

void internet(QPainter& p, const QRectF& card, const QRectF& box)
{
    internetPattern(p, card);
    internetMotif(p, box);
}

namespace {
void politicsPattern(QPainter& p, const QRectF& card)
{
    // The colours of the flag in a band along the bottom.
    const qreal h = card.height() * 0.05;
    // Listed from top to bottom. On a card 100 high black covers 85 to 90, red 90 to 95 and gold
    // 95 to 100.
    const QColor bands[] = {QColor(0, 0, 0), QColor(220, 0, 0), QColor(255, 205, 0)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bands[i]);
        p.drawRect(QRectF(card.left(), card.bottom() - (3 - i) * h, card.width(), h));
    }
    // The columns of a parliament, faintly.
    p.setBrush(QColor(255, 255, 255, 25));
    // The upper edge of the flag's band, on which the columns stand.
    const qreal base = card.bottom() - 3 * h;
    // Each column is half as wide as the spacing, so gaps and columns are equal. They reach from
    // 42 to 94.5 percent of the width, under a beam from 40 to 98 that leaves a narrow slit of
    // 0.02 of the height above them.
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(card.left() + card.width() * (0.42 + i * 0.07), base - card.height() * 0.5, card.width() * 0.035, card.height() * 0.5));
    p.drawRect(QRectF(card.left() + card.width() * 0.4, base - card.height() * 0.58, card.width() * 0.58, card.height() * 0.06));
}

void politicsMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 255, 255, 70));
    Units u(p, box);
    // A ballot box with a vote going in.
    p.save();
    // Moving first and turning second tilts the ballot about its own origin at (50, 30). The other
    // way round, that point itself would swing about the corner of the motif.
    p.translate(50, 30);
    p.rotate(-8);
    p.setPen(pen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(255, 255, 255));
    p.drawRect(QRectF(-18, -24, 36, 40));
    p.setPen(pen(QColor(40, 40, 40), 1.2));
    p.drawEllipse(QPointF(-8, -12), 5, 5);
    p.drawLine(QPointF(0, -12), QPointF(12, -12));
    p.drawEllipse(QPointF(-8, 2), 5, 5);
    p.drawLine(QPointF(0, 2), QPointF(12, 2));
    p.setPen(pen(QColor(210, 0, 0), 2.4));
    // The cross is centred on the first circle at (-8, -12), and its arms reach a little beyond
    // the ring.
    p.drawLine(QPointF(-12, -16), QPointF(-4, -8));
    p.drawLine(QPointF(-4, -16), QPointF(-12, -8));
    // Ends the tilt before the box is drawn. The ballot's lower edge lies around y = 46, so the
    // lid from 38 to 46 and the box below it hide it, and the paper seems to sink into the slot.
    p.restore();
    p.setPen(pen(QColor(10, 20, 50), 2));
    QPainterPath lid;
    lid.moveTo(10, 46);
    lid.lineTo(90, 46);
    lid.lineTo(82, 38);
    lid.lineTo(18, 38);
    lid.closeSubpath();
    p.setBrush(QColor(120, 160, 230));
    p.drawPath(lid);
    p.setBrush(vertical(46, 94, {{0, QColor(70, 120, 220)}, {1, QColor(20, 50, 130)}}));
    p.drawRect(QRectF(10, 46, 80, 48));
    p.setPen(pen(QColor(10, 20, 50), 3));
    p.drawLine(QPointF(30, 42), QPointF(70, 42));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    p.drawPath(fittedText(QStringLiteral("WAHL"), QRectF(24, 60, 52, 20)));
}
} // namespace

void politics(QPainter& p, const QRectF& card, const QRectF& box)
{
    politicsPattern(p, card);
    politicsMotif(p, box);
}

namespace {
void mysteryPattern(QPainter& p, const QRectF& card)
{
    // Question marks drifting in the dark.
    Scatter s(20);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        // With next() from 0 to 1 a mark is between 0.12 and 0.32 of the card's height in size.
        const qreal size = card.height() * (0.12 + s.next() * 0.2);
        const QPointF at(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        p.save();
        p.translate(at);
        // Tilts by up to 25 degrees to either side. The text's rectangle is centred on the origin,
        // so the mark turns about its own middle, and restore keeps the moves from adding up over
        // the loop.
        p.rotate((s.next() - 0.5) * 50);
        p.setBrush(QColor(255, 200, 255, 20 + int(s.next() * 30)));
        p.drawPath(fittedText(QStringLiteral("?"), QRectF(-size / 2, -size / 2, size, size)));
        p.restore();
    }
    scatterStars(p, card, 21, 30, 200);
}

void mysteryMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 200, 60, 120));
    Units u(p, box);
    // A golden mystery box with a question mark on its front.
    QPainterPath front, top, side;
    // The front is a square of 52. Top and side are made by shifting its corners by (20, -16), as
    // from (66, 90) to (86, 74), so the three faces share their edges. A new depth has to be
    // changed in both paths.
    front.addRect(QRectF(14, 38, 52, 52));
    top.moveTo(14, 38);
    top.lineTo(34, 22);
    top.lineTo(86, 22);
    top.lineTo(66, 38);
    top.closeSubpath();
    side.moveTo(66, 38);
    side.lineTo(86, 22);
    side.lineTo(86, 74);
    side.lineTo(66, 90);
    side.closeSubpath();
    p.setPen(pen(QColor(90, 50, 0), 2));
    p.setBrush(vertical(38, 90, {{0, QColor(255, 210, 60)}, {1, QColor(220, 140, 0)}}));
    p.drawPath(front);
    // The three tones suggest light from above: the top is brightest, the front shaded downwards
    // and the side darkest.
    p.setBrush(QColor(255, 235, 130));
    p.drawPath(top);
    p.setBrush(QColor(190, 110, 0));
    p.drawPath(side);
    // The rectangle is centred on the front face at (40, 64), so the mark sits in the middle of it
    // and not of the whole box.
    const QPainterPath mark = fittedText(QStringLiteral("?"), QRectF(26, 44, 28, 40));
    letter(p, mark, {QBrush(QColor(255, 255, 255)), QColor(120, 60, 0), 1.6, QPointF(1.5, 1.5), QColor(0, 0, 0, 80)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(sparkle(QPointF(88, 14), 8));
    p.drawPath(sparkle(QPointF(10, 30), 5));
}
} // namespace

void mystery(QPainter& p, const QRectF& card, const QRectF& box)
{
    mysteryPattern(p, card);
    mysteryMotif(p, box);
}

} // namespace Art::Motifs
