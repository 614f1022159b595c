/*
 * Paints decorative pictures with QPainter, each in two layers. A motif function first draws a
 * faint background in the coordinates of the card, then, in some motifs, a halo, and after that
 * creates a Units object that maps the box to 100 x 100 units for the main picture. From that
 * point card coordinates no longer fit, so background work must come before Units. Its destructor
 * restores the painter when the function returns. Pen and brush settings made before Units stay on
 * the painter, so a caller must set its own afterwards.
 */
#include "artmotifs.h"
#include "artkit.h"
#include <QPainter>
#include <QtMath>

namespace Art::Motifs {
namespace {

// Motifs are drawn in a box of 100 x 100 units.
class Units {
public:
    // Saves the painter before changing it, so that the destructor can undo the mapping together
    // with any pen, brush or clip set later. The translation comes before the scale, which keeps
    // the offset in the caller's coordinates. In a box 200 wide and 200 high, the unit point (50,
    // 50) lands 100 to the right of and below the top left corner. Pen widths scale too: a width
    // of 2 becomes 4 there. A box that is not square stretches the picture.
    Units(QPainter& p, const QRectF& box) : p_(p)
    {
        p_.save();
        p_.translate(box.topLeft());
        p_.scale(box.width() / 100.0, box.height() / 100.0);
    }
    // Matches the save() in the constructor, so saves and restores made while the object lives
    // must balance. Keep the object as a named local: it has to live until the last unit drawing
    // is done.
    ~Units() { p_.restore(); }

private:
    // Held by reference, so the painter must outlive this object.
    QPainter& p_;
};

// Round caps and joins keep the outlines soft at corners and line ends. The QPen constructor
// without these arguments gives square caps and bevelled joins, which some backgrounds use for
// plain lines.
QPen pen(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A soft round light behind a motif, so it stands out from the card.
void halo(QPainter& p, const QRectF& box, const QColor& colour)
{
    // The radius comes from the width alone, so the light is a circle even when the box is not
    // square. At 0.55 it reaches a little beyond the sides: a box 200 wide gets a radius of 110,
    // which is 10 over on the left and on the right.
    QRadialGradient g(box.center(), box.width() * 0.55);
    g.setColorAt(0, colour);
    // The same colour with alpha 0 at the outer stop. The ellipse drawn below has the same radius
    // as the gradient, so the light has faded out exactly where the shape ends and no rim shows.
    g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(box.center(), box.width() * 0.55, box.width() * 0.55);
}

// Sprinkles small pale discs over r. The random numbers come from a local Scatter built from seed,
// and position, size and brightness are drawn from it in turn, so adding or removing a draw shifts
// the stars that follow. On return the painter has no pen and still holds the brush of the last
// star.
void scatterStars(QPainter& p, const QRectF& r, quint32 seed, int count, int alpha)
{
    Scatter s(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        // Multiplying two draws favours small values, so most stars stay tiny and a few stand out.
        // For draws between 0 and 1 the radius lies between 0.4 and 1.9: two draws of 0.5 give
        // 0.775, not the 1.15 that a single draw would give.
        const qreal size = 0.4 + s.next() * s.next() * 1.5;
        // Scales the alpha by 0.4 to 1.0 for draws from 0 to 1, so no star vanishes completely.
        // With alpha 200 the range is 80 to 200.
        p.setBrush(QColor(255, 255, 230, int(alpha * (0.4 + 0.6 * s.next()))));
        p.drawEllipse(at, size, size);
    }
}

} // namespace

// The strip needs its own save and restore, because the move to the card's centre and the tilt
// must be gone before the halo and the clapperboard are placed by box.
void film(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A film strip running across the card behind everything.
    p.save();
    p.translate(card.center());
    p.rotate(-8);
    // Coordinates are relative to the card's centre here. The strip is twice as wide as the card,
    // running from one card width left of the centre to one card width right of it, so that its
    // ends do not show inside the card once it is tilted.
    const QRectF strip(-card.width(), card.height() * 0.12, card.width() * 2, card.height() * 0.32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawRect(strip);
    p.setBrush(QColor(255, 255, 255, 60));
    // The perforations are sized from the strip, and hole also sets the step of the next loop. The
    // card therefore needs a height above zero, or x would not advance.
    const qreal hole = strip.height() * 0.14;
    // One perforation is 1.2 hole wide on a pitch of 2.2, which leaves a gap of one hole. The
    // upper and the lower row lie the same 0.4 hole from their edge of the strip.
    for (qreal x = strip.left(); x < strip.right(); x += hole * 2.2) {
        p.drawRoundedRect(QRectF(x, strip.top() + hole * 0.4, hole * 1.2, hole), 1, 1);
        p.drawRoundedRect(QRectF(x, strip.bottom() - hole * 1.4, hole * 1.2, hole), 1, 1);
    }
    p.setBrush(QColor(255, 200, 120, 35));
    // The frames start two holes in from the edge, clear of the perforations, which end at 1.4.
    // They are 0.95 of the strip height wide on a pitch of 1.1, so a dark bar stays between
    // neighbours.
    for (qreal x = strip.left(); x < strip.right(); x += strip.height() * 1.1)
        p.drawRect(QRectF(x, strip.top() + hole * 2, strip.height() * 0.95, strip.height() - hole * 4));
    p.restore();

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
    // Draws one striped bar in whatever transform is active, so the same code serves the level bar
    // and the tilted one. The outline comes first, and the stripes are then clipped to the bar
    // because they overhang its ends. The inner save and restore confine that clip to this call.
    auto stripes = [&](const QRectF& bar) {
        p.setPen(pen(QColor(20, 20, 20), 2));
        p.setBrush(QColor(245, 245, 245));
        p.drawRect(bar);
        p.save();
        p.setClipRect(bar);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(20, 20, 20));
        // Starts 10 units early because the stripes lean to the right. For the bar at x = 12 the
        // first stripe has its foot at 2 to 10 and its top at 10 to 18, so it still fills the
        // upper left corner. Stripes are 8 wide on a step of 16, giving equal dark and light
        // parts.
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
    // Moves the origin to the hinge, so that the rotation swings the upper bar about its left end.
    // At 18 degrees the far upper corner reaches about y = 0.05, just inside the box; a longer bar
    // or a wider angle would leave it.
    p.translate(12, 34);
    p.rotate(-18);
    stripes(QRectF(0, -11, 76, 10));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(180, 180, 180));
    // Drawn last, so that the pivot covers the place where the two bars meet.
    p.drawEllipse(QPointF(13, 34), 3, 3);
}

void music(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A staff across the card.
    p.setPen(QPen(QColor(255, 255, 255, 45), 1.2));
    for (int i = 0; i < 5; ++i) {
        // The five lines lie at 0.2, 0.35, 0.5, 0.65 and 0.8 of the card height. The note heads
        // below depend on this spacing of 0.15.
        const qreal y = card.top() + card.height() * (0.2 + i * 0.15);
        p.drawLine(QPointF(card.left(), y), QPointF(card.right(), y));
    }
    Scatter s(12);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        // The step of 0.075 is half the distance between staff lines, so a head sits either on a
        // line or midway between two. A draw of 0.5 gives int(4.5) = 4 and a height of 0.5, the
        // middle line. The horizontal range begins at 0.4, which keeps the left part of the card
        // free.
        const QPointF at(card.left() + card.width() * (0.4 + s.next() * 0.6), card.top() + card.height() * (0.2 + int(s.next() * 9) * 0.075));
        p.setBrush(QColor(255, 255, 255, 35));
        p.drawEllipse(at, card.height() * 0.045, card.height() * 0.035);
    }

    halo(p, box, QColor(255, 180, 255, 80));
    Units u(p, box);
    // Two beamed eighth notes.
    QPainterPath notes;
    // Adds a tilted note head to the shared path. QTransform applies the last operation first, so
    // the ellipse is turned about its own centre and only then moved to c. In the other order of
    // calls the head would swing away around the origin.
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
    // Each stem starts 9 units to the right of the centre of its head and ends at the height of
    // that centre, so head and stem overlap. Move a head and its stem together.
    notes.addRect(QRectF(36, 22, 5.5, 54));
    notes.addRect(QRectF(80, 14, 5.5, 54));
    QPainterPath beam;
    beam.moveTo(36, 22);
    beam.lineTo(85.5, 12);
    beam.lineTo(85.5, 26);
    beam.lineTo(36, 36);
    beam.closeSubpath();
    notes.addPath(beam);
    // Heads, stems and beam overlap. The default odd-even rule would leave holes there, so the
    // winding rule has to be set before simplified(), which uses it to merge the pieces. The
    // result is one contour, and the pen draws no lines across the inside of the notes.
    notes.setFillRule(Qt::WindingFill);
    notes = notes.simplified();
    p.setPen(pen(QColor(40, 0, 60), 2.4));
    p.setBrush(vertical(10, 90, {{0, QColor(255, 255, 255)}, {1, QColor(255, 200, 70)}}));
    p.drawPath(notes);
}

void history(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A Greek key band along the bottom edge.
    const qreal h = card.height() * 0.1;
    const qreal y = card.bottom() - h * 1.5;
    p.setPen(QPen(QColor(90, 55, 20, 120), h * 0.18, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // drawPath() fills open paths as well, so without this the meander would be filled with
    // whatever brush the caller left behind.
    p.setBrush(Qt::NoBrush);
    QPainterPath key;
    key.moveTo(card.left(), y + h);
    // One turn of the key per pass: up, right, down, back to the left and up into the hook. The
    // path then jumps to the foot at x + h and draws the link to x + 1.6 h, which is the x of the
    // next pass, so the following upstroke joins without a gap. The loop step must stay equal to
    // that link's end. The last turn may run past the right edge.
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

    halo(p, box, QColor(255, 240, 200, 120));
    Units u(p, box);
    // An Ionic column: capital with volutes, fluted shaft, stepped base.
    const QColor stone(245, 235, 210), shade(170, 150, 110), line(90, 65, 30);
    p.setPen(pen(line, 1.6));
    // The light stone tone sits at 0.35, left of the middle, so the shaft looks round and lit from
    // the left.
    p.setBrush(horizontal(30, 70, {{0, shade}, {0.35, stone}, {1, shade}}));
    p.drawRect(QRectF(31, 22, 38, 62));
    p.setPen(pen(shade.darker(130), 1.2));
    // Five flutes divide the 38 units of the shaft into six equal parts of about 6.33. Indexes 0
    // and 6 are left out because they would fall on the outline.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(31 + i * 38.0 / 6, 24), QPointF(31 + i * 38.0 / 6, 82));
    p.setPen(pen(line, 1.6));
    p.setBrush(stone);
    p.drawRect(QRectF(22, 12, 56, 8));
    p.drawRect(QRectF(26, 19, 48, 5));
    // The volutes come after the two slabs, so that they cover the slab ends. The stone brush is
    // set again in each pass because the inner ring turns the brush off.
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

void football(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A mown pitch with its markings.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 18));
    // Fills every second tenth of the card and leaves the background visible between them, which
    // gives the light and dark mowing stripes.
    for (int i = 0; i < 10; i += 2)
        p.drawRect(QRectF(card.left() + i * card.width() / 10, card.top(), card.width() / 10, card.height()));
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    p.setBrush(Qt::NoBrush);
    const qreal mid = card.left() + card.width() * 0.62;
    p.drawLine(QPointF(mid, card.top()), QPointF(mid, card.bottom()));
    p.drawEllipse(QPointF(mid, card.center().y()), card.height() * 0.32, card.height() * 0.32);

    // The shadow is painted in card coordinates, before Units. Its flat ellipse is centred at 94
    // per cent of the box height, while the ball ends at 90 units, so the ball overlaps the upper
    // part and seems to stand on it. The gradient has the same radius as the ellipse is wide, so
    // the shadow fades out at both ends.
    QRadialGradient shadow(box.center() + QPointF(0, box.height() * 0.46), box.width() * 0.4);
    shadow.setColorAt(0, QColor(0, 0, 0, 120));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(shadow);
    p.drawEllipse(box.center() + QPointF(0, box.height() * 0.44), box.width() * 0.4, box.height() * 0.08);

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
    p.save();
    // The outer pentagons reach up to 50 units from the centre, but the ball's radius is only 42.
    // The clip cuts them at the rim, which makes them seem to continue round the back.
    p.setClipPath(ball);
    p.setPen(pen(QColor(40, 40, 40), 1.6));
    p.setBrush(QColor(25, 25, 25));
    // Builds a regular pentagon with corners 72 degrees apart. The -90 makes turn 0 point upwards,
    // since y grows downwards in QPainter.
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
        // The added 36 degrees aim at the middle of each side of the central pentagon, not at its
        // corners. For i = 0 the direction is -54 degrees.
        const qreal a = qDegreesToRadians(-90 + 36 + i * 72.0);
        const QPointF at = c + QPointF(std::cos(a), std::sin(a)) * 38;
        // This turn points one corner of the outer pentagon back at the centre. For i = 0 it is
        // 216 degrees, so the first corner lies at 126, opposite to the direction of -54.
        penta(at, 12, i * 72.0 + 180 + 36);
        // The seam starts on the side of the central pentagon: 14 * cos(36 degrees) is about 11.3.
        // It ends at 27, just inside the nearest corner of the outer pentagon, which lies at 38 -
        // 12 = 26. Changing either pentagon's size means changing these numbers too.
        const QPointF inner = c + QPointF(std::cos(a), std::sin(a)) * 11.3;
        p.drawLine(inner, c + QPointF(std::cos(a), std::sin(a)) * 27);
    }
    p.restore();
    p.setPen(pen(QColor(20, 20, 20), 2));
    p.setBrush(Qt::NoBrush);
    // The rim is drawn a second time because the clipped shapes have painted over the inner half
    // of the first line. The clip must be gone by now, or it would cut off the outer half.
    p.drawPath(ball);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QPointF(34, 30), 8, 5);
}

void biology(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Cells as under a microscope.
    Scatter s(5);
    for (int i = 0; i < 14; ++i) {
        const QPointF at(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        const qreal rad = card.height() * (0.05 + s.next() * 0.09);
        p.setPen(QPen(QColor(255, 255, 255, 60), 1.2));
        p.setBrush(QColor(255, 255, 255, 20));
        p.drawEllipse(at, rad, rad * 0.85);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 20, 50));
        // The nucleus sits off centre but stays within the cell: its far side is at 0.2 + 0.3 =
        // 0.5 of the radius.
        p.drawEllipse(at + QPointF(rad * 0.2, 0), rad * 0.3, rad * 0.3);
    }

    halo(p, box, QColor(255, 255, 200, 110));
    Units u(p, box);
    // A leaf with its veins and stem, and a ladybird on it.
    QPainterPath leaf;
    leaf.moveTo(18, 86);
    leaf.cubicTo(4, 52, 30, 14, 88, 10);
    leaf.cubicTo(92, 60, 60, 90, 18, 86);
    leaf.closeSubpath();
    p.setPen(pen(QColor(20, 80, 20), 2));
    QLinearGradient green(20, 80, 80, 15);
    green.setColorAt(0, QColor(40, 140, 40));
    green.setColorAt(1, QColor(150, 220, 70));
    p.setBrush(green);
    p.drawPath(leaf);
    p.setPen(pen(QColor(220, 255, 170), 2));
    // One line serves as midrib and stem. It begins at (10, 94), outside the leaf, whose lower tip
    // is at (18, 86).
    p.drawLine(QPointF(10, 94), QPointF(80, 18));
    p.setPen(pen(QColor(210, 250, 160), 1.3));
    for (int i = 1; i <= 4; ++i) {
        // Steps along the midrib in fifths: the line covers 70 across and 76 up, hence 14 and
        // 15.2. For i = 1 the point is (24, 78.8). The offsets of the two side veins shrink as i
        // grows, so they get shorter towards the tip.
        const QPointF on(10 + i * 14, 94 - i * 15.2);
        p.drawLine(on, on + QPointF(-4, -18 + i));
        p.drawLine(on, on + QPointF(16 - i, 4));
    }
    // Ladybird.
    p.setPen(pen(QColor(20, 20, 20), 1.2));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QPointF(60, 52), 10, 8);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(QPointF(69, 47), 4, 4);
    p.drawLine(QPointF(51, 56), QPointF(68, 47));
    p.setPen(Qt::NoPen);
    // The spots use the dark brush set for the head; only the pen was turned off.
    for (const QPointF d : {QPointF(56, 48), QPointF(60, 58), QPointF(64, 53), QPointF(53, 55)})
        p.drawEllipse(d, 1.8, 1.8);
}

void fun(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Confetti.
    Scatter s(6);
    const QColor colours[] = {QColor(255, 255, 255), QColor(60, 200, 255), QColor(255, 240, 60), QColor(120, 255, 120), QColor(170, 80, 255)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        // Every piece is drawn around its own origin, so it turns about its middle. Without the
        // restore at the end of the pass, moves and rotations would add up from piece to piece.
        p.save();
        p.translate(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        p.rotate(s.next() * 180);
        // A copy, so that the lowered alpha does not change the table. Colour repeats after 5
        // pieces and shape after 3, so the combinations repeat only after 15.
        QColor c = colours[i % 5];
        c.setAlpha(150);
        p.setBrush(c);
        if (i % 3 == 0)
            p.drawEllipse(QPointF(0, 0), 2.2, 2.2);
        else
            p.drawRect(QRectF(-3, -1.2, 6, 2.4));
        p.restore();
    }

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
    // drawArc() counts in sixteenths of a degree, anticlockwise from three o'clock. The arc runs
    // from 20 to 160 degrees, the upper part of the ellipse, so the closed eye curves upwards.
    p.drawArc(QRectF(24, 30, 18, 16), 20 * 16, 140 * 16);
    p.drawArc(QRectF(58, 30, 18, 16), 20 * 16, 140 * 16);
    QPainterPath mouth;
    mouth.moveTo(24, 56);
    // The curve sags to y = 81.5 in the middle, and closing the path adds the straight upper lip.
    // The tongue would reach down to 85, so it is intersected with this path, as are the teeth,
    // whose corners would otherwise stick out at the sides.
    mouth.cubicTo(30, 90, 70, 90, 76, 56);
    mouth.closeSubpath();
    p.setPen(pen(QColor(60, 30, 0), 2.5));
    p.setBrush(QColor(150, 20, 30));
    p.drawPath(mouth);
    QPainterPath tongue;
    tongue.addEllipse(QPointF(50, 78), 12, 7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 110, 120));
    p.drawPath(tongue.intersected(mouth));
    p.setBrush(QColor(255, 255, 255));
    QPainterPath teeth;
    teeth.addRect(QRectF(24, 56, 52, 6));
    p.drawPath(teeth.intersected(mouth));
    p.setBrush(QColor(255, 120, 100, 120));
    p.drawEllipse(QPointF(20, 60), 6, 4);
    p.drawEllipse(QPointF(80, 60), 6, 4);
}

void computer(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Circuit traces.
    Scatter s(7);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 12; ++i) {
        const qreal y = card.top() + card.height() * (0.08 + s.next() * 0.84);
        const qreal x0 = card.left() + s.next() * card.width();
        const qreal len = card.width() * (0.1 + s.next() * 0.25);
        // Subtracting 0.5 lets the trace turn up or down, by at most 0.15 of the card height for
        // draws from 0 to 1.
        const qreal bend = (s.next() - 0.5) * card.height() * 0.3;
        p.setPen(QPen(QColor(60, 200, 255, 60), 1.5));
        QPainterPath trace;
        trace.moveTo(x0, y);
        trace.lineTo(x0 + len * 0.5, y);
        // Goes as far sideways as it goes up or down, so the bend is always at 45 degrees. With a
        // bend of -24 the line moves 24 to the right and 24 up.
        trace.lineTo(x0 + len * 0.5 + qAbs(bend), y + bend);
        trace.lineTo(x0 + len, y + bend);
        p.drawPath(trace);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 200, 255, 90));
        p.drawEllipse(QPointF(x0 + len, y + bend), 2.5, 2.5);
        // The pad needed a brush, but the next trace is an open path that drawPath() would fill,
        // so the brush goes off again.
        p.setBrush(Qt::NoBrush);
    }

    halo(p, box, QColor(80, 200, 255, 80));
    Units u(p, box);
    // A monitor on its stand, with a keyboard.
    p.setPen(pen(QColor(10, 20, 30), 2));
    p.setBrush(vertical(10, 70, {{0, QColor(220, 225, 235)}, {1, QColor(150, 160, 175)}}));
    p.drawRoundedRect(QRectF(8, 10, 84, 58), 5, 5);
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
    // A block cursor, placed just after the end of the last line of text at x = 44.
    p.drawRect(QRectF(47, 46, 5, 6));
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
    keyboard.moveTo(14, 82);
    keyboard.lineTo(86, 82);
    keyboard.lineTo(94, 95);
    keyboard.lineTo(6, 95);
    keyboard.closeSubpath();
    p.setBrush(vertical(82, 95, {{0, QColor(225, 230, 240)}, {1, QColor(150, 160, 175)}}));
    p.drawPath(keyboard);
    p.setPen(pen(QColor(90, 100, 115), 1));
    // The two key rows start a little inside the slanted sides of the keyboard: at y = 87 the side
    // is at about 10.9 and the line begins at 14.
    p.drawLine(QPointF(14, 87), QPointF(86, 87));
    p.drawLine(QPointF(11, 91), QPointF(89, 91));
}

void driving(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A road along the bottom with its centre line.
    const qreal roadTop = card.bottom() - card.height() * 0.22;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 60));
    p.drawRect(QRectF(card.left(), roadTop - card.height() * 0.06, card.width(), card.height() * 0.06));
    p.setBrush(QColor(70, 70, 80));
    p.drawRect(QRectF(card.left(), roadTop, card.width(), card.bottom() - roadTop));
    p.setBrush(QColor(255, 255, 255, 200));
    // Dashes and gaps are both 0.15 of the card height long. They lie 0.1 below roadTop, close to
    // the middle of a road that is 0.22 high.
    for (qreal x = card.left() + 6; x < card.right(); x += card.height() * 0.3)
        p.drawRect(QRectF(x, roadTop + card.height() * 0.1, card.height() * 0.15, card.height() * 0.025));
    // Clouds.
    p.setBrush(QColor(255, 255, 255, 120));
    // The points are fractions of the card, not coordinates. Three translucent ellipses make up a
    // cloud, and where they overlap it looks denser.
    for (const QPointF f : {QPointF(0.55, 0.14), QPointF(0.88, 0.1)}) {
        const QPointF c(card.left() + f.x() * card.width(), card.top() + f.y() * card.height());
        const qreal s = card.height() * 0.07;
        p.drawEllipse(c, s * 1.6, s);
        p.drawEllipse(c + QPointF(s * 1.2, s * 0.3), s * 1.2, s * 0.8);
        p.drawEllipse(c + QPointF(-s * 1.3, s * 0.3), s, s * 0.7);
    }

    Units u(p, box);
    // A small red car in side view.
    QPainterPath body;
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
    // Both panes are subpaths of one path, so they share a single gradient and outline. The space
    // from x = 59 to 63 is left as the pillar between them.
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
    // The wheels come last because they cover the straight lower edge of the body at y = 74, on
    // which they are centred.
    for (const qreal x : {24.0, 77.0}) {
        p.setPen(pen(QColor(10, 10, 10), 1.5));
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(QPointF(x, 74), 11, 11);
        p.setBrush(QColor(200, 205, 215));
        p.drawEllipse(QPointF(x, 74), 5, 5);
    }
}

void geography(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Lines of latitude and longitude over the card, as on a map.
    p.setPen(QPen(QColor(255, 255, 255, 35), 1));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(card.left(), card.top() + i * card.height() / 6), QPointF(card.right(), card.top() + i * card.height() / 6));
    for (int i = 1; i < 14; ++i)
        p.drawLine(QPointF(card.left() + i * card.width() / 14, card.top()), QPointF(card.left() + i * card.width() / 14, card.bottom()));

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
    p.save();
    // Confines the land, the grid and the shading to the globe. The parallels below are simply
    // drawn from 0 to 100 and rely on this clip to end at the rim.
    p.setClipPath(globe);
    // Land: Europe and Africa, roughly.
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
    p.setBrush(vertical(10, 90, {{0, QColor(130, 200, 80)}, {0.6, QColor(200, 180, 90)}, {1, QColor(60, 150, 60)}}));
    p.setPen(pen(QColor(30, 80, 30), 1));
    p.drawPath(land);
    p.setPen(QPen(QColor(255, 255, 255, 90), 1));
    p.setBrush(Qt::NoBrush);
    // Meridians are ellipses of full height with half widths of 11, 22 and 33, a quarter of the
    // radius apart. A fourth one would only repeat the outline.
    for (int i = 1; i < 4; ++i)
        p.drawEllipse(c, rad * i / 4.0, rad);
    for (int i = -2; i <= 2; ++i)
        p.drawLine(QPointF(0, 50 + i * 16), QPointF(100, 50 + i * 16));
    // Shades land, sea and grid alike, so it has to come after them. It lightens the upper left,
    // is fully transparent at 0.6 of its radius and darkens towards the far rim.
    QRadialGradient shade(c + QPointF(-14, -14), rad * 1.6);
    shade.setColorAt(0, QColor(255, 255, 255, 60));
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 40, 120));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(globe);
    p.restore();
    p.setPen(pen(QColor(0, 30, 60), 2));
    p.setBrush(Qt::NoBrush);
    // Drawn after the restore, because under the clip the outer half of the line would be missing.
    p.drawPath(globe);
}

void religion(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Rays of light falling from above.
    const QPointF source(card.left() + card.width() * 0.3, card.top() - card.height() * 0.4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150, 28));
    for (int i = 0; i < 9; ++i) {
        // Rays start 12 degrees apart and are 5 wide, leaving gaps of 7. As y grows downwards, the
        // first one, from 40 to 45 degrees, points down to the right, and the last one, from 136
        // to 141, down to the left.
        const qreal a = qDegreesToRadians(40.0 + i * 12.0), b = a + qDegreesToRadians(5);
        QPainterPath ray;
        ray.moveTo(source);
        ray.lineTo(source + QPointF(std::cos(a), std::sin(a)) * card.width() * 1.5);
        ray.lineTo(source + QPointF(std::cos(b), std::sin(b)) * card.width() * 1.5);
        ray.closeSubpath();
        p.drawPath(ray);
    }

    // The shifted, shorter rectangle puts the centre of the halo at a quarter of the box height,
    // -0.1 + 0.35, so the light surrounds the flame and not the candle. Its size does not change,
    // as halo() uses only the width.
    halo(p, QRectF(box.left(), box.top() - box.height() * 0.1, box.width(), box.height() * 0.7), QColor(255, 220, 120, 140));
    Units u(p, box);
    // A lit candle.
    QPainterPath flame;
    flame.moveTo(50, 6);
    flame.cubicTo(60, 20, 62, 30, 50, 38);
    flame.cubicTo(38, 30, 40, 20, 50, 6);
    flame.closeSubpath();
    QRadialGradient fire(50, 30, 14);
    fire.setColorAt(0, QColor(255, 255, 230));
    fire.setColorAt(0.5, QColor(255, 220, 80));
    fire.setColorAt(1, QColor(255, 120, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(fire);
    p.drawPath(flame);
    p.setPen(pen(QColor(40, 30, 20), 2));
    // The wick goes down to 42, but the candle drawn afterwards has its upper edge at 41 in the
    // middle and hides the lower end.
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
    // The dish is painted over the foot of the candle, which ends at 86, so the candle seems to
    // stand in it.
    p.drawEllipse(QRectF(20, 82, 60, 12));
}

void human(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A heartbeat across the card.
    const qreal y = card.top() + card.height() * 0.82;
    QPainterPath beat;
    beat.moveTo(card.left(), y);
    const qreal unit = card.height() * 0.1;
    // One beat is 8 units long and starts and ends on the base line, so the beats join up. The
    // loop step must match the last lineTo(). The tallest spike rises 2.2 units, which is 0.22 of
    // the card height.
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
    p.setBrush(Qt::NoBrush);
    p.drawPath(beat);

    halo(p, box, QColor(255, 230, 200, 110));
    Units u(p, box);
    // A figure with arms and legs spread, in a circle.
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(50, 52), 44, 44);
    QPainterPath figure;
    figure.addEllipse(QPointF(50, 20), 9, 9);
    QPainterPath limbs;
    limbs.moveTo(50, 32);
    limbs.lineTo(50, 60);
    limbs.moveTo(16, 38);
    limbs.lineTo(50, 40);
    limbs.lineTo(84, 38);
    limbs.moveTo(50, 60);
    limbs.lineTo(32, 90);
    limbs.moveTo(50, 60);
    limbs.lineTo(68, 90);
    // The limbs are only centre lines. The stroker turns them into an area 9 units wide, which can
    // then take a gradient and an outline of its own.
    QPainterPathStroker stroke;
    stroke.setWidth(9);
    stroke.setCapStyle(Qt::RoundCap);
    stroke.setJoinStyle(Qt::RoundJoin);
    // The head ends at y = 29 and the rounded top of the trunk begins at 27.5, so they overlap.
    // united() merges them into one shape without a line at the neck.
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
    // The path is built around x = 53; the shift moves its axis to 50, the middle of the figure.
    p.drawPath(heart.translated(-3, -1));
}

void formulaOne(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Speed lines.
    Scatter s(12);
    for (int i = 0; i < 10; ++i) {
        const qreal y = card.top() + card.height() * (0.1 + s.next() * 0.8);
        const qreal x = card.left() + s.next() * card.width();
        p.setPen(QPen(QColor(255, 255, 255, 50), 1.5 + s.next() * 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + card.width() * (0.15 + s.next() * 0.2), y));
    }
    // A chequered band along the bottom.
    const qreal cell = card.height() * 0.06;
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col * cell < card.width(); ++col) {
            p.setBrush((row + col) % 2 ? QColor(20, 20, 20, 200) : QColor(255, 255, 255, 200));
            // Row 0 is the upper one, two cells above the bottom edge. The sum of row and column
            // decides the colour, so neighbours differ in both directions.
            p.drawRect(QRectF(card.left() + col * cell, card.bottom() - (2 - row) * cell, cell, cell));
        }

    Units u(p, box);
    // A chequered flag waving on its pole.
    p.setPen(pen(QColor(40, 40, 40), 2));
    p.setBrush(horizontal(14, 20, {{0, QColor(150, 150, 150)}, {0.5, QColor(240, 240, 240)}, {1, QColor(120, 120, 120)}}));
    p.drawRect(QRectF(14, 8, 5, 88));
    p.setBrush(QColor(255, 210, 60));
    p.drawEllipse(QPointF(16.5, 8), 4.5, 4.5);
    const int cols = 6, rows = 4;
    // Maps a position on the cloth, with u from 0 at the pole to 1 at the free end and v from top
    // to bottom, to units. The parameter u hides the Units object of the same name inside the
    // lambda.
    auto at = [&](qreal u, qreal v) {
        // The cloth waves: a sine along its length.
        const qreal x = 19 + u * 74;
        // Multiplying the sine by u makes the wave grow from nothing, so the cloth stays fixed at
        // the pole. At u = 1 the shift is about -6.7, which lifts the upper free corner from 12 to
        // 5.3.
        const qreal y = 12 + v * 48 + std::sin(u * 5.0) * 7 * u;
        return QPointF(x, y);
    };
    for (int i = 0; i < cols; ++i)
        for (int j = 0; j < rows; ++j) {
            QPainterPath c;
            const qreal u0 = qreal(i) / cols, u1 = qreal(i + 1) / cols, v0 = qreal(j) / rows, v1 = qreal(j + 1) / rows;
            c.moveTo(at(u0, v0));
            // The upper and lower edges follow the wave in four short steps, there along v0 and
            // back along v1. Plain four-cornered cells would show straight edges.
            for (int k = 1; k <= 4; ++k)
                c.lineTo(at(u0 + (u1 - u0) * k / 4, v0));
            for (int k = 4; k >= 0; --k)
                c.lineTo(at(u0 + (u1 - u0) * k / 4, v1));
            c.closeSubpath();
            const bool dark = (i + j) % 2;
            // The brightness uses the same phase as the wave: u0 + u1 is twice the middle of the
            // cell, so times 2.5 it equals 5 times the middle. The value stays between 0.5 and 1,
            // which fromRgbF() accepts. Dark cells ignore it.
            const qreal light = 0.75 + 0.25 * std::cos((u0 + u1) * 2.5);
            p.setPen(Qt::NoPen);
            p.setBrush(dark ? QColor(20, 20, 20) : QColor::fromRgbF(light, light, light));
            p.drawPath(c);
        }
    QPainterPath outline;
    outline.moveTo(at(0, 0));
    // 24 steps are 6 columns of 4, so the outline passes through the same points as the cell edges
    // and leaves no slivers.
    for (int k = 1; k <= 24; ++k)
        outline.lineTo(at(k / 24.0, 0));
    for (int k = 24; k >= 0; --k)
        outline.lineTo(at(k / 24.0, 1));
    outline.closeSubpath();
    p.setPen(pen(QColor(0, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}

void usa(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Stripes fading in from the right.
    const qreal h = card.height() / 13;
    p.setPen(Qt::NoPen);
    // Steps over every second stripe, so the seven red ones are painted and the background serves
    // as the other six.
    for (int i = 0; i < 13; i += 2) {
        QLinearGradient fade(card.left() + card.width() * 0.3, 0, card.right(), 0);
        // To the left of the first stop the gradient keeps its colour, here with alpha 0, so the
        // left 30 per cent of the card stays clear.
        fade.setColorAt(0, QColor(200, 30, 50, 0));
        fade.setColorAt(1, QColor(200, 30, 50, 130));
        p.setBrush(fade);
        p.drawRect(QRectF(card.left(), card.top() + i * h, card.width(), h));
    }
    p.setBrush(QColor(255, 255, 255, 70));
    Scatter s(13);
    for (int i = 0; i < 12; ++i)
        p.drawPath(star(QPointF(card.left() + card.width() * (0.35 + s.next() * 0.6), card.top() + s.next() * card.height()),
                        card.height() * 0.035, card.height() * 0.015));

    Units u(p, box);
    // The star-spangled banner, waving.
    auto at = [](qreal u, qreal v) { return QPointF(8 + u * 84, 18 + v * 60 + std::sin(u * 6.0) * 5); };
    // Returns the closed outline of a part of the cloth, given in fractions of its width and
    // height. The upper edge is followed from left to right in 12 steps and the lower one back, so
    // both follow the wave.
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
    // The height of 7 / 13 makes the field end exactly on the border between the seventh and the
    // eighth stripe.
    p.drawPath(band(0, 0.42, 0, 7 / 13.0));
    p.setBrush(QColor(255, 255, 255));
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col) {
            // Odd rows are moved by half the column spacing of 0.08, which staggers the stars. The
            // largest position is 0.045 + 0.32 + 0.04 = 0.405, so they stay inside the field,
            // which ends at 0.42.
            const QPointF c = at(0.045 + col * 0.08 + (row % 2) * 0.04, 0.07 + row * 0.12);
            p.drawPath(star(c, 2.8, 1.2));
        }
    // Shading of the folds.
    p.setBrush(horizontal(8, 92, {{0, QColor(0, 0, 0, 0)}, {0.26, QColor(0, 0, 0, 60)}, {0.5, QColor(255, 255, 255, 40)}, {0.78, QColor(0, 0, 0, 60)}, {1, QColor(0, 0, 0, 0)}}));
    const QPainterPath flag = band(0, 1, 0, 1);
    p.drawPath(flag);
    p.setPen(pen(QColor(10, 10, 40), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(flag);
}

void internet(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A net of linked nodes.
    Scatter s(14);
    QList<QPointF> nodes;
    for (int i = 0; i < 16; ++i)
        nodes << QPointF(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
    p.setPen(QPen(QColor(120, 255, 160, 45), 1.2));
    for (int i = 0; i < nodes.size(); ++i)
        for (int j = i + 1; j < nodes.size(); ++j)
            if (QLineF(nodes[i], nodes[j]).length() < card.height() * 0.6)
                p.drawLine(nodes[i], nodes[j]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 255, 160, 100));
    for (const QPointF n : nodes)
        p.drawEllipse(n, 2.5, 2.5);

    halo(p, box, QColor(100, 255, 180, 80));
    Units u(p, box);
    // The at sign in a glowing ring.
    p.setPen(pen(QColor(0, 40, 40), 2));
    QRadialGradient disc(40, 35, 60);
    disc.setColorAt(0, QColor(120, 240, 255));
    disc.setColorAt(1, QColor(0, 110, 150));
    p.setBrush(disc);
    p.drawEllipse(QPointF(50, 50), 44, 44);
    const QPainterPath at = fittedText(QStringLiteral("@"), QRectF(16, 16, 68, 68));
    letter(p, at, {QBrush(QColor(255, 255, 255)), QColor(0, 50, 60), 1.5, QPointF(1, 1.5), QColor(0, 0, 0, 90)});
}

void physics(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A formula and a wave, faintly.
    p.setPen(QPen(QColor(255, 255, 255, 40), 1.5));
    QPainterPath wave;
    for (int i = 0; i <= 100; ++i) {
        // The wave swings between 0.78 and 0.92 of the card height. At 0.35 radians a step, 100
        // steps make about five and a half periods.
        const QPointF q(card.left() + card.width() * i / 100.0, card.top() + card.height() * (0.85 + 0.07 * std::sin(i * 0.35)));
        i == 0 ? wave.moveTo(q) : wave.lineTo(q);
    }
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawPath(fittedText(QStringLiteral("E = mc²"), QRectF(card.right() - card.width() * 0.32, card.top() + card.height() * 0.04,
                                                        card.width() * 0.28, card.height() * 0.14), false, true));

    halo(p, box, QColor(120, 180, 255, 90));
    Units u(p, box);
    // An atom: three orbits around the nucleus.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(50, 50);
        // An ellipse looks the same after half a turn, so three orbits 60 degrees apart are spread
        // evenly.
        p.rotate(i * 60);
        p.setPen(pen(QColor(0, 20, 60), 4.5));
        p.setBrush(Qt::NoBrush);
        // The same orbit is drawn twice, wide and dark first, then narrower and light. About one
        // unit of dark rim remains on both sides and sets the orbits apart where they cross.
        p.drawEllipse(QPointF(0, 0), 44, 16);
        p.setPen(pen(QColor(170, 220, 255), 2.4));
        p.drawEllipse(QPointF(0, 0), 44, 16);
        p.setPen(pen(QColor(0, 20, 60), 1));
        p.setBrush(QColor(255, 230, 80));
        // The electron sits at an end of the long axis. The middle orbit uses the opposite end,
        // which puts the three at 0, 240 and 120 degrees, evenly around the atom.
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

void astronomy(QPainter& p, const QRectF& card, const QRectF& box)
{
    // A nebula and many stars.
    QRadialGradient nebula(card.left() + card.width() * 0.7, card.top() + card.height() * 0.6, card.width() * 0.4);
    nebula.setColorAt(0, QColor(200, 80, 200, 70));
    nebula.setColorAt(1, QColor(60, 0, 120, 0));
    p.fillRect(card, nebula);
    scatterStars(p, card, 16, 90, 255);
    // scatterStars() leaves the brush of its last star behind, so the colour is set afresh. Its
    // missing pen is still in force and keeps the sparkles free of outlines.
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(sparkle(QPointF(card.right() - card.width() * 0.05, card.top() + card.height() * 0.16), card.height() * 0.05));
    p.drawPath(sparkle(QPointF(card.left() + card.width() * 0.4, card.bottom() - card.height() * 0.1), card.height() * 0.04));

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
    // Translating there, rotating and translating back turns the planet and its ring about c. The
    // shapes that follow can then be given as if nothing were tilted.
    p.translate(c);
    p.rotate(-20);
    p.translate(-c);
    // Back half of the ring, then the planet, then the front half.
    QPainterPath ring;
    ring.addEllipse(c, 47, 13);
    QPainterPath hole;
    hole.addEllipse(c, 34, 8);
    // The hole is 34 wide from the centre and the planet only 27, so a gap stays visible on both
    // sides. Its half height of 8 is less than the planet's radius, so the planet can hide the
    // back of the ring.
    ring = ring.subtracted(hole);
    QPainterPath back;
    // Covers the half above the centre line. Since painter and shapes are tilted together, the cut
    // runs along the long axis of the ring.
    back.addRect(QRectF(0, 0, 100, c.y()));
    p.setPen(pen(QColor(80, 50, 20), 1));
    p.setBrush(horizontal(3, 97, {{0, QColor(200, 160, 110)}, {0.5, QColor(255, 235, 190)}, {1, QColor(170, 130, 80)}}));
    p.drawPath(ring.intersected(back));
    p.setBrush(body);
    p.drawPath(planet);
    p.save();
    p.setClipPath(planet);
    p.setPen(QPen(QColor(180, 110, 40, 120), 3));
    p.drawLine(QPointF(20, 45), QPointF(80, 45));
    p.drawLine(QPointF(20, 58), QPointF(80, 58));
    p.restore();
    QPainterPath front;
    front.addRect(QRectF(0, c.y(), 100, 50));
    p.setPen(pen(QColor(80, 50, 20), 1));
    // The ring's gradient has to be set again, because the planet's brush replaced it. The stops
    // must match those of the back half, or the ring would change colour at the join.
    p.setBrush(horizontal(3, 97, {{0, QColor(200, 160, 110)}, {0.5, QColor(255, 235, 190)}, {1, QColor(170, 130, 80)}}));
    p.drawPath(ring.intersected(front));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 215, 230));
    p.drawEllipse(QPointF(86, 16), 5, 5);
}

void chemistry(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Benzene rings.
    auto hexagon = [&](QPointF c, qreal rad) {
        QPainterPath h;
        for (int i = 0; i < 6; ++i) {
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
        // Even rings go near the bottom and odd ones near the top, in a zigzag from 0.42 to 0.96
        // of the card width.
        const QPointF c(card.left() + card.width() * (0.42 + 0.09 * i), card.top() + card.height() * (i % 2 ? 0.2 : 0.8));
        p.drawPath(hexagon(c, rad));
        p.drawEllipse(c, rad * 0.55, rad * 0.55);
    }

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
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 250, 255, 110));
    p.drawPath(flask);
    QPainterPath liquid;
    liquid.addRect(QRectF(0, 60, 100, 40));
    QRectF top(0, 56, 100, 8);
    QPainterPath surface;
    surface.addEllipse(top);
    // The rectangle starts at 60 and the ellipse adds a bulge up to 56, which gives a curved
    // surface. Both are wider than the flask; the intersection trims them to the slanted walls.
    liquid = liquid.united(surface).intersected(flask);
    p.setBrush(vertical(58, 94, {{0, QColor(180, 255, 80)}, {1, QColor(30, 170, 50)}}));
    p.drawPath(liquid);
    p.setBrush(QColor(255, 255, 255, 190));
    for (const QPointF b : {QPointF(40, 78), QPointF(55, 84), QPointF(62, 70), QPointF(47, 66), QPointF(50, 48), QPointF(49, 28), QPointF(53, 14)})
        p.drawEllipse(b, b.y() < 40 ? 3.2 : 2.4, b.y() < 40 ? 3.2 : 2.4);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRect(QRectF(46, 14, 2.5, 20));
    p.setPen(pen(QColor(0, 60, 50), 2.4));
    p.setBrush(Qt::NoBrush);
    // The outline is drawn after the liquid and the bubbles, so that its inner half is not covered
    // by them.
    p.drawPath(flask);
}

void politics(QPainter& p, const QRectF& card, const QRectF& box)
{
    // The colours of the flag in a band along the bottom.
    const qreal h = card.height() * 0.05;
    const QColor bands[] = {QColor(0, 0, 0), QColor(220, 0, 0), QColor(255, 205, 0)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i) {
        p.setBrush(bands[i]);
        // The index counts from the top: band 0 begins three heights above the bottom edge and
        // band 2 ends on it.
        p.drawRect(QRectF(card.left(), card.bottom() - (3 - i) * h, card.width(), h));
    }
    // The columns of a parliament, faintly.
    p.setBrush(QColor(255, 255, 255, 25));
    const qreal base = card.bottom() - 3 * h;
    for (int i = 0; i < 8; ++i)
        p.drawRect(QRectF(card.left() + card.width() * (0.42 + i * 0.07), base - card.height() * 0.5, card.width() * 0.035, card.height() * 0.5));
    p.drawRect(QRectF(card.left() + card.width() * 0.4, base - card.height() * 0.58, card.width() * 0.58, card.height() * 0.06));

    halo(p, box, QColor(255, 255, 255, 70));
    Units u(p, box);
    // A ballot box with a vote going in.
    p.save();
    p.translate(50, 30);
    p.rotate(-8);
    p.setPen(pen(QColor(60, 60, 60), 1.5));
    p.setBrush(QColor(255, 255, 255));
    // The sheet is painted before the lid and the box. Tilted, its lower left corner reaches about
    // y = 48, and the lid and the front, which begins at 46, hide it, so the paper seems to go in.
    p.drawRect(QRectF(-18, -24, 36, 40));
    p.setPen(pen(QColor(40, 40, 40), 1.2));
    p.drawEllipse(QPointF(-8, -12), 5, 5);
    p.drawLine(QPointF(0, -12), QPointF(12, -12));
    p.drawEllipse(QPointF(-8, 2), 5, 5);
    p.drawLine(QPointF(0, 2), QPointF(12, 2));
    p.setPen(pen(QColor(210, 0, 0), 2.4));
    p.drawLine(QPointF(-12, -16), QPointF(-4, -8));
    p.drawLine(QPointF(-4, -16), QPointF(-12, -8));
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

void sport(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Running track lanes.
    p.setPen(QPen(QColor(255, 255, 255, 80), 2));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 4; ++i) {
        const qreal rad = card.height() * (0.9 + i * 0.25);
        // The centre lies outside the card, to the left and below it, so only parts of the
        // ellipses show as curved lanes. Each one is 0.25 of the card height larger than the last.
        p.drawEllipse(QPointF(card.left() - card.height() * 0.1, card.bottom() + card.height() * 0.6), rad * 2.2, rad);
    }

    halo(p, box, QColor(255, 240, 200, 110));
    Units u(p, box);
    // A running figure, drawn as a pictogram.
    QPainterPath limbs;
    // Every moveTo() starts a new line, so the legs branch off the body at (44, 56) without being
    // joined to each other. The arms are one line that crosses the body.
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
    QPainterPath figure = stroke.createStroke(limbs);
    figure.addEllipse(QPointF(64, 16), 9, 9);
    // The stroked limbs overlap where they meet. The winding rule keeps those places filled, and
    // it must be set before simplified(), which merges the pieces into one contour by that rule.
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

void mystery(QPainter& p, const QRectF& card, const QRectF& box)
{
    // Question marks drifting in the dark.
    Scatter s(20);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 14; ++i) {
        const qreal size = card.height() * (0.12 + s.next() * 0.2);
        const QPointF at(card.left() + s.next() * card.width(), card.top() + s.next() * card.height());
        p.save();
        p.translate(at);
        p.rotate((s.next() - 0.5) * 50);
        p.setBrush(QColor(255, 200, 255, 20 + int(s.next() * 30)));
        // The rectangle is centred on the origin, which was moved to at, so the mark turns about
        // its middle, by up to 25 degrees either way for draws from 0 to 1.
        p.drawPath(fittedText(QStringLiteral("?"), QRectF(-size / 2, -size / 2, size, size)));
        p.restore();
    }
    // This call uses its own seed and Scatter, so the number of question marks has no effect on
    // the stars.
    scatterStars(p, card, 21, 30, 200);

    halo(p, box, QColor(255, 200, 60, 120));
    Units u(p, box);
    // A golden mystery box with a question mark on its front.
    QPainterPath front, top, side;
    front.addRect(QRectF(14, 38, 52, 52));
    // The top and the side share their corners with the front, and both are slanted by the same
    // offset of 20 to the right and 16 up. If one corner moves, its twin in the neighbouring face
    // must move too, or the box opens.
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
    // The top is the lightest face and the side the darkest, which makes the box look solid and
    // lit from above.
    p.setBrush(QColor(255, 235, 130));
    p.drawPath(top);
    p.setBrush(QColor(190, 110, 0));
    p.drawPath(side);
    // The rectangle is centred on (40, 64), the middle of the front face.
    const QPainterPath mark = fittedText(QStringLiteral("?"), QRectF(26, 44, 28, 40));
    letter(p, mark, {QBrush(QColor(255, 255, 255)), QColor(120, 60, 0), 1.6, QPointF(1.5, 1.5), QColor(0, 0, 0, 80)});
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 230));
    p.drawPath(sparkle(QPointF(88, 14), 8));
    p.drawPath(sparkle(QPointF(10, 30), 5));
}

} // namespace Art::Motifs
