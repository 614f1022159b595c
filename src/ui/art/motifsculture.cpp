// The category motifs of film, music, history, fun and religion.
#include "artmotifs.h"
#include "motifkit.h"
#include <QtMath>

namespace Art::Motifs {

namespace {
void filmPattern(QPainter& p, const QRectF& card)
{
    // A film strip running across the card behind everything.
    p.save();
    // With the origin at the card's centre the strip turns about that point, and its coordinates
    // count from there. It is two card widths long, so its tilted ends lie beyond the card's
    // sides.
    p.translate(card.center());
    p.rotate(-8);
    const QRectF strip(-card.width(), card.height() * 0.12, card.width() * 2, card.height() * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRect(strip);
    p.setBrush(QColor(255, 255, 255, 60));
    const qreal hole = strip.height() * 0.14;
    // Holes 1.2 wide every 2.2 leave a gap of one hole size. The step comes from the card's
    // height, which must be above zero for x to advance.
    for (qreal x = strip.left(); x < strip.right(); x += hole * 2.2) {
        p.drawRoundedRect(QRectF(x, strip.top() + hole * 0.4, hole * 1.2, hole), 1, 1);
        p.drawRoundedRect(QRectF(x, strip.bottom() - hole * 1.4, hole * 1.2, hole), 1, 1);
    }
    p.setBrush(QColor(255, 200, 120, 35));
    // Frames of 0.95 strip heights every 1.1 leave narrow dark bars between them. They start two
    // hole sizes in, clear of the hole rows, which end at 1.4.
    for (qreal x = strip.left(); x < strip.right(); x += strip.height() * 1.1)
        p.drawRect(QRectF(x, strip.top() + hole * 2, strip.height() * 0.95, strip.height() - hole * 4));
    p.restore();
}

void filmMotif(QPainter& p, const QRectF& box)
{
    // The halo has to come before Units: it takes the box in the card's coordinates, while below
    // Units the same box runs from 0 to 100. When u goes out of scope it restores the painter, so
    // the motif's pens and brushes do not reach the caller.
    halo(p, box, QColor(255, 200, 100, 90));
    Units u(p, box);
    // Clapperboard: the slate and its hinged top.
    p.setPen(pen(QColor(20, 20, 20), 2));
    p.setBrush(vertical(44, 90, {{0, QColor(70, 70, 70)}, {1, QColor(25, 25, 25)}}));
    p.drawRoundedRect(QRectF(12, 44, 76, 46), 4, 4);
    p.setPen(pen(QColor(230, 230, 230), 2));
    p.drawLine(QPointF(20, 62), QPointF(80, 62));
    p.drawLine(QPointF(20, 74), QPointF(64, 74));
    p.drawLine(QPointF(20, 83), QPointF(50, 83));
    // Draws one striped bar in the current coordinates, so the same code serves the level bar and
    // the tilted one.
    auto stripes = [&](const QRectF& bar) {
        p.setPen(pen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(bar);
        p.save();
        // The slanted stripes overhang the bar at both ends and are cut here; the restore below
        // lifts the clip again.
        p.setClipRect(bar);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        // Starting 10 units early fills the upper left corner, as a stripe leans 8 units to the
        // right of its own foot. For the bar from 12 to 88 the stripes start at 2, 18, 34, 50, 66
        // and 82.
        for (qreal x = bar.left() - 10; x < bar.right(); x += 16) {
            QPainterPath s;
            s.moveTo(x, bar.bottom());
            s.lineTo(x + 8, bar.bottom());
            s.lineTo(x + 16, bar.top());
            s.lineTo(x + 8, bar.top());
            s.closeSubpath();
            p.drawPath(s);
        }
        p.restore();
    };
    stripes(QRectF(12, 34, 76, 10));
    p.save();
    // The hinge becomes the origin, so the upper bar swings about its left end. Its top right
    // corner rises by 76 * sin 18° + 11 * cos 18°, about 34 units, and so just reaches the top of
    // the box.
    p.translate(12, 34);
    p.rotate(-18);
    stripes(QRectF(0, -11, 76, 10));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 180, 180));
    // Painted last, the pivot covers the joint of the two bars.
    p.drawEllipse(QPointF(13, 34), 3, 3);
}
} // namespace

// Later painting covers earlier, so the pattern goes first. It spreads over the whole card, the
// motif keeps to its box.
void film(QPainter& p, const QRectF& card, const QRectF& box)
{
    filmPattern(p, card);
    filmMotif(p, box);
}

namespace {
void musicPattern(QPainter& p, const QRectF& card)
{
    // A staff across the card.
    p.setPen(QPen(QColor(255, 255, 255, 45), 1.2));
    for (int i = 0; i < 5; ++i) {
        // The five lines lie at 20, 35, 50, 65 and 80 % of the card's height.
        const qreal y = card.top() + card.height() * (0.2 + i * 0.15);
        p.drawLine(QPointF(card.left(), y), QPointF(card.right(), y));
    }
    Scatter s(12);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // The cast to int makes the height snap to steps of 0.075, half the distance between two
        // lines. A note therefore sits on a line or midway between two: step 1 gives 0.275, step 2
        // gives 0.35, the second line.
        const QPointF at(card.left() + card.width() * (0.4 + s.next() * 0.6), card.top() + card.height() * (0.2 + int(s.next() * 9) * 0.075));
        p.setBrush(QColor(255, 255, 255, 35));
        p.drawEllipse(at, card.height() * 0.045, card.height() * 0.035);
    }
}

void musicMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 180, 255, 80));
    Units u(p, box);
    // Two beamed eighth notes.
    QPainterPath notes;
    // Adds a tilted note head centred on c. QTransform applies the call made last first, so the
    // ellipse is turned about its own centre and then moved into place.
    auto head = [&](QPointF c) {
        QPainterPath h;
        h.addEllipse(QPointF(0, 0), 13, 9.5);
        QTransform t;
        t.translate(c.x(), c.y());
        t.rotate(-22);
        notes.addPath(t.map(h));
    };
    head(QPointF(27, 76));
    head(QPointF(71, 68));
    // Each stem begins 9 units right of its head's centre and ends at that centre's height (27 + 9
    // = 36, down to 76), so it overlaps the head and the two can merge.
    notes.addRect(QRectF(36, 22, 5.5, 54));
    notes.addRect(QRectF(80, 14, 5.5, 54));
    QPainterPath beam;
    beam.moveTo(36, 22);
    beam.lineTo(85.5, 12);
    beam.lineTo(85.5, 26);
    beam.lineTo(36, 36);
    beam.closeSubpath();
    notes.addPath(beam);
    // The parts overlap, and the default odd-even rule would leave holes there. The winding rule
    // must be set before simplified(), which then melts heads, stems and beam into one outline, so
    // the pen draws no edges inside the notes.
    notes.setFillRule(Qt::WindingFill);
    notes = notes.simplified();
    p.setPen(pen(QColor(40, 0, 60), 2.4));
    p.setBrush(vertical(10, 90, {{0, QColor(255, 255, 255)}, {1, QColor(255, 200, 70)}}));
    p.drawPath(notes);
}
} // namespace

void music(QPainter& p, const QRectF& card, const QRectF& box)
{
    musicPattern(p, card);
    musicMotif(p, box);
}

namespace {
// Sizes are fractions of the card's height: at a height of 200, h is 20 and the band lies between
// 30 and 10 units above the bottom edge.
void historyPattern(QPainter& p, const QRectF& card)
{
    // A Greek key band along the bottom edge.
    const qreal h = card.height() * 0.1;
    const qreal y = card.bottom() - h * 1.5;
    p.setPen(QPen(QColor(90, 55, 20, 120), h * 0.18, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    QPainterPath key;
    key.moveTo(card.left(), y + h);
    // One pass draws one hook: up, right, down, back left and up to its inner end. The moveTo then
    // leaves that end open and starts the short foot line, which stops at x + 1.6 h, where the
    // next hook goes up. The last one may run past the right edge.
    for (qreal x = card.left(); x < card.right(); x += h * 1.6) {
        key.lineTo(x, y);
        key.lineTo(x + h, y);
        key.lineTo(x + h, y + h * 0.6);
        key.lineTo(x + h * 0.4, y + h * 0.6);
        key.lineTo(x + h * 0.4, y + h * 0.3);
        key.moveTo(x + h, y + h);
        key.lineTo(x + h * 1.6, y + h);
    }
    p.drawPath(key);
    p.drawLine(QPointF(card.left(), y - h * 0.4), QPointF(card.right(), y - h * 0.4));
}

void historyMotif(QPainter& p, const QRectF& box)
{
    halo(p, box, QColor(255, 240, 200, 120));
    Units u(p, box);
    // An Ionic column: capital with volutes, fluted shaft, stepped base.
    const QColor stone(245, 235, 210), shade(170, 150, 110), line(90, 65, 30);
    p.setPen(pen(line, 1.6));
    // The lightest stone lies left of the middle and both edges are dark, which makes the flat
    // rectangle look round.
    p.setBrush(horizontal(30, 70, {{0, shade}, {0.35, stone}, {1, shade}}));
    p.drawRect(QRectF(31, 22, 38, 62));
    p.setPen(pen(shade.darker(130), 1.2));
    // Five lines cut the shaft's 38 units into six flutes of about 6.3.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(31 + i * 38.0 / 6, 24), QPointF(31 + i * 38.0 / 6, 82));
    p.setPen(pen(line, 1.6));
    p.setBrush(stone);
    p.drawRect(QRectF(22, 12, 56, 8));
    p.drawRect(QRectF(26, 19, 48, 5));
    // The volutes come after the capital's slabs to cover their ends. The brush is set anew in
    // each pass because the inner ring needs it off.
    for (const qreal x : {24.0, 76.0}) {
        p.setBrush(stone);
        p.drawEllipse(QPointF(x, 23), 7, 7);
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(x, 23), 3.2, 3.2);
    }
    p.setBrush(stone);
    p.drawRect(QRectF(26, 84, 48, 5));
    p.drawRect(QRectF(20, 89, 60, 7));
}
} // namespace

void history(QPainter& p, const QRectF& card, const QRectF& box)
{
    historyPattern(p, card);
    historyMotif(p, box);
}

namespace {
// The pieces have fixed sizes in the painter's units; their spread alone follows the card.
void funPattern(QPainter& p, const QRectF& card)
{
    // Confetti.
    Scatter s(6);
    const QColor colours[] = {QColor(255, 255, 255), QColor(60, 200, 255), QColor(255, 240, 60), QColor(120, 255, 120), QColor(170, 80, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.save();
        // Moving before turning spins each piece about its own middle. Without the save and
        // restore in each pass the moves and turns would add up.
        p.translate(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        p.rotate(s.next() * 180);
        QColor c = colours[i % 5];
        c.setAlpha(150);
        p.setBrush(c);
        // Every third piece is round. As 3 and 5 have no common factor, each of the five colours
        // appears in both shapes.
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        else
            p.drawRect(QRectF(-3, -1.2, 6, 2.4));
        p.restore();
    }
}

void funMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // A laughing face.
    QRadialGradient yellow(40, 35, 55);
    yellow.setColorAt(0, QColor(255, 250, 150));
    yellow.setColorAt(0.8, QColor(255, 210, 20));
    yellow.setColorAt(1, QColor(240, 160, 0));
    p.setPen(pen(QColor(120, 60, 0), 2.2));
    p.setBrush(yellow);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    // Eyes squeezed shut with laughter.
    p.setPen(pen(QColor(60, 30, 0), 4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: from 20° over
    // 140° to 160°, the upper part of the ellipse, an arched eye.
    p.drawArc(QRectF(24, 30, 18, 16), 20 * 16, 140 * 16);
    p.drawArc(QRectF(58, 30, 18, 16), 20 * 16, 140 * 16);
    QPainterPath mouth;
    mouth.moveTo(24, 56);
    // The control points at 90 pull the curve down to 81.5 at its middle: (56 + 3 * 90 + 3 * 90 +
    // 56) / 8.
    mouth.cubicTo(30, 90, 70, 90, 76, 56);
    mouth.closeSubpath();
    p.setPen(pen(QColor(60, 30, 0), 2.5));
    p.setBrush(QColor(150, 20, 30));
    p.drawPath(mouth);
    QPainterPath tongue;
    tongue.addEllipse(QPointF(50, 78), 12, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 110, 120));
    // The tongue reaches down to 85, below the lip at 81.5, so it is cut to the mouth's shape. The
    // teeth below need the same at their corners.
    p.drawPath(tongue.intersected(mouth));
    p.setBrush(QColor(255, 255, 255));
    QPainterPath teeth;
    teeth.addRect(QRectF(24, 56, 52, 6));
    p.drawPath(teeth.intersected(mouth));
    p.setBrush(QColor(255, 120, 100, 120));
    p.drawEllipse(QPointF(20, 60), 6, 4);
    p.drawEllipse(QPointF(80, 60), 6, 4);
}
} // namespace

void fun(QPainter& p, const QRectF& card, const QRectF& box)
{
    funPattern(p, card);
    funMotif(p, box);
}

namespace {
// Takes the box as well as the card, as the glow must sit where the motif's flame will be.
void religionPattern(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Rays of light falling from above.
    const QPointF source(card.left() + card.width() * 0.3, card.top() - card.height() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150, 28));
    for (int i = 0; i < 9; ++i) {
        // Nine rays of 5° start 12° apart, from 40° to 136°, leaving gaps of 7°. As y grows
        // downwards, these angles point down into the card. The rays do not overlap, so their
        // faint colour does not build up.
        const qreal a = qDegreesToRadians(40.0 + i * 12.0), b = a + qDegreesToRadians(5);
        QPainterPath ray;
        ray.moveTo(source);
        ray.lineTo(source + QPointF(std::cos(a), std::sin(a)) * card.width() * 1.5);
        ray.lineTo(source + QPointF(std::cos(b), std::sin(b)) * card.width() * 1.5);
        ray.closeSubpath();
        p.drawPath(ray);
    }

    // The shifted box has its centre a quarter of the way down the motif's box, at 25 units,
    // within the flame between 6 and 38.
    halo(p, QRectF(box.left(), box.top() - box.height() * 0.1, box.width(), box.height() * 0.7), QColor(255, 220, 120, 140));
}

void religionMotif(QPainter& p, const QRectF& box)
{
    Units u(p, box);
    // A lit candle.
    QPainterPath flame;
    flame.moveTo(50, 6);
    flame.cubicTo(60, 20, 62, 30, 50, 38);
    flame.cubicTo(38, 30, 40, 20, 50, 6);
    flame.closeSubpath();
    QRadialGradient fire(50, 30, 14);
    // The gradient ends 14 units from (50, 30). The flame's tip is 24 away and keeps the last
    // orange.
    fire.setColorAt(0, QColor(255, 255, 230));
    fire.setColorAt(0.5, QColor(255, 220, 80));
    fire.setColorAt(1, QColor(255, 120, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(flame);
    p.setPen(pen(QColor(40, 30, 20), 2));
    // The wick is painted over the flame's lower end, and the candle, whose top rises to 41 in the
    // middle, then covers the wick's foot at 42.
    p.drawLine(QPointF(50, 34), QPointF(50, 42));
    p.setPen(pen(QColor(150, 110, 60), 1.5));
    p.setBrush(horizontal(36, 64, {{0, QColor(230, 220, 190)}, {0.4, QColor(255, 252, 240)}, {1, QColor(200, 185, 150)}}));
    QPainterPath candle;
    candle.moveTo(36, 44);
    candle.cubicTo(44, 40, 56, 40, 64, 44);
    candle.lineTo(64, 86);
    candle.lineTo(36, 86);
    candle.closeSubpath();
    p.drawPath(candle);
    p.setBrush(horizontal(20, 80, {{0, QColor(170, 120, 30)}, {0.4, QColor(255, 220, 100)}, {1, QColor(150, 100, 20)}}));
    p.setPen(pen(QColor(90, 60, 10), 1.5));
    // The dish goes over the candle's straight lower edge at 86, so the candle seems to stand in
    // it.
    p.drawEllipse(QRectF(20, 82, 60, 12));
}
} // namespace

void religion(QPainter& p, const QRectF& card, const QRectF& box)
{
    religionPattern(p, card, box);
    religionMotif(p, box);
}

} // namespace Art::Motifs
