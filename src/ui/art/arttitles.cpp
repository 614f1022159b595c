/*
 * Paints the numbered title pictures and the larger game title on black. A table pairs each
 * background function with the colours for its word and bird; paintTitle picks a row, runs the
 * background under a rounded clip and then adds frame, word and bird. The backgrounds may paint
 * beyond their rectangle and leave their pen and brush set, so they depend on the save, clip and
 * restore around the call. The scattered details come from Scatter with fixed seeds, so adding or
 * dropping a draw changes everything drawn after it in that picture. paintGameTitle uses the same
 * word and bird, but with its own colours and no table row.
 */
#include "arttitles.h"
#include "artkit.h"
#include <QPainter>
#include <QtMath>

namespace Art {
namespace {

// How the word is lettered on one background.
struct TitleStyle {
    // The table rows and paintGameTitle fill these fields by position. They are all QColor, so
    // changing their order would swap colours without a compiler error.
    QColor top, bottom;  // fill of the letters, top to bottom
    QColor outline;      // dark edge of the letters
    QColor rim;          // light rim around the edge
    QColor bird, throat; // the hummingbird's colours
    // Read by paintTitle alone; word does not use it.
    QColor frame;        // thin line around the picture
};

void sunset(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(60, 20, 110)}, {0.45, QColor(200, 50, 110)}, {0.8, QColor(255, 140, 40)}, {1, QColor(255, 200, 80)}}));
    // The centre is 0.12 of the height above the bottom and the radius is 0.42, so the lower part
    // of the disc drops out of the picture and the hills cover more of it.
    const QPointF sun(r.left() + r.width() * 0.78, r.bottom() - r.height() * 0.12);
    const qreal radius = r.height() * 0.42;
    // Rays.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 150, 50));
    for (int i = 0; i < 12; ++i) {
        // With y pointing down, 180 to 360 degrees is the upper half. The rays start at 183, 198
        // and so on up to 348 degrees; each is 7 wide, which leaves gaps of 8.
        const qreal a = qDegreesToRadians(180.0 + i * 15.0 + 3);
        const qreal b = a + qDegreesToRadians(7);
        QPainterPath ray;
        ray.moveTo(sun);
        // As long as the picture is wide, so in a wide picture the rays run off its edges and the
        // clip trims them.
        ray.lineTo(sun + QPointF(std::cos(a), std::sin(a)) * r.width());
        ray.lineTo(sun + QPointF(std::cos(b), std::sin(b)) * r.width());
        ray.closeSubpath();
        p.drawPath(ray);
    }
    QRadialGradient glow(sun, radius);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(0.7, QColor(255, 210, 90));
    glow.setColorAt(1, QColor(255, 160, 60));
    p.setBrush(glow);
    p.drawEllipse(sun, radius, radius);
    // Hills in front of the sun.
    QPainterPath hills;
    hills.moveTo(r.left(), r.bottom() - r.height() * 0.18);
    hills.cubicTo(r.left() + r.width() * 0.25, r.bottom() - r.height() * 0.35, r.left() + r.width() * 0.45,
                  r.bottom() - r.height() * 0.02, r.left() + r.width() * 0.7, r.bottom() - r.height() * 0.15);
    hills.cubicTo(r.left() + r.width() * 0.85, r.bottom() - r.height() * 0.25, r.right() - 10, r.bottom() - r.height() * 0.1,
                  r.right(), r.bottom() - r.height() * 0.16);
    // Carried down to both bottom corners so that the closed shape fills everything below the
    // ridge.
    hills.lineTo(r.bottomRight());
    hills.lineTo(r.bottomLeft());
    hills.closeSubpath();
    p.setBrush(QColor(70, 20, 70));
    p.drawPath(hills);
}

void starryNight(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(5, 10, 40)}, {0.7, QColor(20, 40, 110)}, {1, QColor(50, 80, 160)}}));
    Scatter s(2);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        // Multiplying two draws favours small values: radii run from 0.4 to 2, with an average of
        // 0.8 rather than 1.2, so large stars are rare.
        const qreal size = 0.4 + s.next() * s.next() * 1.6;
        p.setBrush(QColor(255, 255, 230, 120 + int(s.next() * 135)));
        p.drawEllipse(at, size, size);
    }
    p.setBrush(QColor(255, 255, 220));
    // Positions are fractions of the picture's width and height, so these larger stars keep their
    // places at any size.
    for (const QPointF f : {QPointF(0.08, 0.25), QPointF(0.62, 0.12), QPointF(0.95, 0.86), QPointF(0.3, 0.85), QPointF(0.72, 0.88)})
        p.drawPath(sparkle(QPointF(r.left() + f.x() * r.width(), r.top() + f.y() * r.height()), r.height() * 0.07));
}

void waves(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(120, 210, 250)}, {1, QColor(190, 240, 255)}}));
    const QColor blues[] = {QColor(70, 170, 230), QColor(30, 130, 210), QColor(15, 90, 180), QColor(10, 60, 140)};
    // Painted from back to front: the layers start at 0.42, 0.58, 0.74 and 0.90 of the height, and
    // each covers the lower part of the one before.
    for (int layer = 0; layer < 4; ++layer) {
        const qreal base = r.top() + r.height() * (0.42 + layer * 0.16);
        const qreal amp = r.height() * 0.06;
        // The wavelength shrinks from a third of the width to a 4.5th, so the crests of different
        // layers do not line up.
        const qreal len = r.width() / (3.0 + layer * 0.5);
        QPainterPath wave;
        wave.moveTo(r.left() - len, base);
        // Starts a wavelength outside the left edge and runs past the right one, so the ends of
        // the line stay hidden. The comma joins both curves, crest and trough, into one loop body;
        // with a semicolon the trough would drop out of the loop. Each round ends at (x + len,
        // base), where the next one begins.
        for (qreal x = r.left() - len + layer * 17; x < r.right() + len; x += len)
            wave.cubicTo(x + len * 0.25, base - amp * 2, x + len * 0.5, base - amp * 2, x + len * 0.75, base - amp * 0.2),
                wave.quadTo(x + len * 0.875, base + amp, x + len, base);
        // Two pixels below the picture, so the white pen's line along the bottom is cut off by the
        // clip.
        wave.lineTo(r.right() + len, r.bottom() + 2);
        wave.lineTo(r.left() - len, r.bottom() + 2);
        wave.closeSubpath();
        p.setPen(QPen(QColor(255, 255, 255, 160), 1.5));
        p.setBrush(blues[layer]);
        p.drawPath(wave);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 250, 200));
    // The sun's lower edge is at 0.18 + 0.12 = 0.30 of the height. The crests of the first layer
    // stay below 0.42 - 0.12 = 0.30, so the sun can be painted last without covering a wave.
    p.drawEllipse(QPointF(r.left() + r.width() * 0.06, r.top() + r.height() * 0.18), r.height() * 0.12, r.height() * 0.12);
}

void jungle(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(150, 220, 90)}, {1, QColor(30, 120, 50)}}));
    Scatter s(4);
    // Draws the blade along the x axis from its base and lets the painter turn it. Angles are
    // degrees clockwise, so -90 points up. The save and restore keep one leaf's turn from adding
    // to the next.
    auto leaf = [&](QPointF base, qreal length, qreal angle, const QColor& colour) {
        p.save();
        // Moving comes before turning, so the leaf rotates about its own base and not about the
        // picture's corner.
        p.translate(base);
        p.rotate(angle);
        QPainterPath blade;
        blade.moveTo(0, 0);
        blade.cubicTo(length * 0.3, -length * 0.28, length * 0.75, -length * 0.2, length, 0);
        blade.cubicTo(length * 0.75, length * 0.2, length * 0.3, length * 0.28, 0, 0);
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPath(blade);
        p.setPen(QPen(colour.lighter(140), 1.0));
        p.drawLine(QPointF(0, 0), QPointF(length * 0.9, 0));
        p.restore();
    };
    for (int i = 0; i < 16; ++i) {
        const bool bottom = i % 2 == 0;
        // Rooted 4 pixels outside, so the pointed base is hidden by the clip.
        const QPointF base(r.left() + s.next() * r.width(), bottom ? r.bottom() + 4 : r.top() - 4);
        // Leaves from the bottom point between -60 and -120 degrees, those from the top between 60
        // and 120, so they lean at most 30 degrees from upright. A draw of 0.5 gives exactly -90
        // or 90.
        const qreal angle = bottom ? -60 - s.next() * 60 : 60 + s.next() * 60;
        leaf(base, r.height() * (0.35 + s.next() * 0.3), angle, QColor(20 + int(s.next() * 40), 100 + int(s.next() * 60), 40));
    }
    // Blossoms for the bird.
    for (const QPointF f : {QPointF(0.04, 0.8), QPointF(0.97, 0.2), QPointF(0.9, 0.88)}) {
        const QPointF c(r.left() + f.x() * r.width(), r.top() + f.y() * r.height());
        const qreal rad = r.height() * 0.13;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 60, 120));
        // Five petals, 72 degrees apart. Each reaches from the centre out to 1.1 times rad, as its
        // middle and its half length are both 0.55.
        for (int k = 0; k < 5; ++k) {
            p.save();
            p.translate(c);
            p.rotate(k * 72);
            p.drawEllipse(QPointF(0, -rad * 0.55), rad * 0.38, rad * 0.55);
            p.restore();
        }
        // Painted after the petals to cover the spot where they meet.
        p.setBrush(QColor(255, 220, 60));
        p.drawEllipse(c, rad * 0.22, rad * 0.22);
    }
}

void rainbow(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(70, 150, 235)}, {1, QColor(170, 220, 255)}}));
    const QColor bands[] = {QColor(230, 40, 40), QColor(250, 140, 30), QColor(250, 220, 40), QColor(60, 190, 70),
                            QColor(40, 120, 230), QColor(120, 60, 200)};
    const QPointF centre(r.center().x(), r.bottom() + r.height() * 0.55);
    const qreal outer = r.width() * 0.52;
    const qreal band = r.height() * 0.085;
    p.setPen(Qt::NoPen);
    // Each band is a full disc, and the next smaller one covers its inside, leaving a ring. The
    // order from large to small is essential: reversed, the red disc would hide the others.
    for (int i = 0; i < 6; ++i) {
        p.setBrush(bands[i]);
        const qreal rad = outer - i * band;
        p.drawEllipse(centre, rad, rad * 0.95);
    }
    // A last disc in sky colours turns the inside back into sky. For a 400 x 100 picture the outer
    // radius is 208, six bands take 51, and this disc has a radius of 157.
    p.setBrush(vertical(r.top(), r.bottom(), {{0, QColor(100, 170, 240)}, {1, QColor(170, 220, 255)}}));
    const qreal inner = outer - 6 * band;
    p.drawEllipse(centre, inner, inner * 0.95);
    // Three overlapping ellipses. It sets no pen itself and relies on the painter having none
    // here; otherwise outlines would show inside the cloud.
    auto cloud = [&](QPointF c, qreal size) {
        p.setBrush(QColor(255, 255, 255, 235));
        p.drawEllipse(c, size, size * 0.6);
        p.drawEllipse(c + QPointF(-size * 0.8, size * 0.15), size * 0.6, size * 0.45);
        p.drawEllipse(c + QPointF(size * 0.8, size * 0.2), size * 0.65, size * 0.42);
    };
    cloud(QPointF(r.left() + r.width() * 0.1, r.bottom() - r.height() * 0.15), r.height() * 0.22);
    cloud(QPointF(r.right() - r.width() * 0.1, r.bottom() - r.height() * 0.12), r.height() * 0.22);
}

void bubbles(QPainter& p, const QRectF& r)
{
    QLinearGradient back(r.topLeft(), r.bottomRight());
    back.setColorAt(0, QColor(90, 20, 140));
    back.setColorAt(1, QColor(220, 60, 150));
    p.fillRect(r, back);
    Scatter s(6);
    for (int i = 0; i < 26; ++i) {
        const QPointF c(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        const qreal rad = r.height() * (0.06 + s.next() * 0.22);
        // The gradient's centre is shifted up and to the left, so the bubbles seem lit from there.
        QRadialGradient g(c - QPointF(rad * 0.3, rad * 0.3), rad * 1.2);
        const int a = 40 + int(s.next() * 50);
        g.setColorAt(0, QColor(255, 255, 255, a + 40));
        g.setColorAt(1, QColor(255, 200, 255, a / 3));
        p.setPen(QPen(QColor(255, 255, 255, a + 30), 1.0));
        p.setBrush(g);
        p.drawEllipse(c, rad, rad);
    }
}

void sunburst(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(230, 60, 20));
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 120, 30));
    const int rays = 24;
    // Steps over every second of the 24 sectors of 15 degrees, so 12 orange rays alternate with
    // the red ground.
    for (int i = 0; i < rays; i += 2) {
        const qreal a = qDegreesToRadians(i * 360.0 / rays), b = qDegreesToRadians((i + 1) * 360.0 / rays);
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(std::cos(a), std::sin(a)) * r.width());
        ray.lineTo(c + QPointF(std::cos(b), std::sin(b)) * r.width());
        ray.closeSubpath();
        p.drawPath(ray);
    }
    // The last stop is fully transparent and continues beyond the radius, so filling the whole
    // rectangle below leaves no visible edge.
    QRadialGradient glow(c, r.width() * 0.5);
    glow.setColorAt(0, QColor(255, 230, 120, 230));
    glow.setColorAt(0.45, QColor(255, 180, 60, 90));
    glow.setColorAt(1, QColor(255, 120, 30, 0));
    p.setBrush(glow);
    p.drawRect(r);
}

void neonGrid(QPainter& p, const QRectF& r)
{
    p.fillRect(r, vertical(r.top(), r.bottom(), {{0, QColor(10, 0, 30)}, {0.55, QColor(60, 10, 80)}, {1, QColor(20, 0, 40)}}));
    const qreal horizon = r.top() + r.height() * 0.55;
    // A sun sinking behind the horizon, cut into stripes.
    const QPointF sun(r.center().x(), horizon);
    const qreal sr = r.height() * 0.42;
    QPainterPath disc;
    disc.addEllipse(sun, sr, sr);
    QPainterPath above;
    // Limits the disc to the part above the horizon, so no sun shows through the floor.
    above.addRect(QRectF(r.left(), r.top(), r.width(), horizon - r.top()));
    QPainterPath cuts;
    for (int i = 0; i < 4; ++i) {
        // The cuts start 0.12, 0.28, 0.44 and 0.60 of the radius above the horizon and are 3, 2.4,
        // 1.8 and 1.2 pixels high, so they get thinner towards the top.
        const qreal y = horizon - sr * 0.12 - i * sr * 0.16;
        cuts.addRect(QRectF(r.left(), y, r.width(), 1.2 + (3 - i) * 0.6));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(horizon - sr, horizon, {{0, QColor(255, 230, 80)}, {1, QColor(255, 60, 150)}}));
    // The stripes are cut out of the path rather than painted over it, so the sky's gradient shows
    // through them.
    p.drawPath(disc.intersected(above).subtracted(cuts));
    // Floor grid in perspective.
    p.setPen(QPen(QColor(0, 240, 255, 200), 1.0));
    // The lines are 0.015 of the width apart at the horizon and 0.12 at the bottom, eight times as
    // far, which makes them fan out. The outer ones leave the picture and are clipped.
    for (int i = -12; i <= 12; ++i)
        p.drawLine(QPointF(r.center().x() + i * r.width() * 0.015, horizon), QPointF(r.center().x() + i * r.width() * 0.12, r.bottom()));
    for (int i = 0; i < 6; ++i) {
        // Squaring t spreads the rows towards the viewer: they lie at 1/36, 4/36, 9/36, 16/36,
        // 25/36 and 36/36 of the floor's depth.
        const qreal t = (i + 1) / 6.0;
        const qreal y = horizon + (r.bottom() - horizon) * t * t;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
    }
    p.setPen(QPen(QColor(255, 80, 200), 1.5));
    p.drawLine(QPointF(r.left(), horizon), QPointF(r.right(), horizon));
    Scatter s(8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    // The height range ends 6 pixels above the horizon, so no star falls onto the floor.
    for (int i = 0; i < 25; ++i)
        p.drawEllipse(QPointF(r.left() + s.next() * r.width(), r.top() + s.next() * (horizon - r.top() - 6)), 0.7, 0.7);
}

using Background = void (*)(QPainter&, const QRectF&);

struct Title {
    Background background;
    TitleStyle style;
};

// Row n - 1 belongs to picture n, so the order matters. The 8 here and the bound in paintTitle
// must change together; a missing row would leave a null background for paintTitle to call.
const Title titles[8] = {
    {sunset, {QColor(255, 250, 170), QColor(255, 150, 20), QColor(80, 10, 60), QColor(255, 255, 255), QColor(20, 170, 110), QColor(230, 30, 70), QColor(255, 190, 120)}},
    {starryNight, {QColor(255, 255, 200), QColor(255, 190, 30), QColor(10, 20, 70), QColor(190, 220, 255), QColor(30, 190, 150), QColor(240, 50, 90), QColor(120, 150, 230)}},
    {waves, {QColor(255, 255, 255), QColor(255, 230, 80), QColor(10, 50, 120), QColor(255, 255, 255), QColor(20, 150, 90), QColor(230, 40, 80), QColor(170, 230, 255)}},
    {jungle, {QColor(255, 255, 150), QColor(255, 170, 20), QColor(20, 60, 10), QColor(255, 255, 230), QColor(40, 110, 200), QColor(240, 40, 60), QColor(190, 240, 140)}},
    {rainbow, {QColor(255, 255, 255), QColor(200, 230, 255), QColor(30, 40, 110), QColor(255, 255, 255), QColor(20, 160, 100), QColor(230, 30, 70), QColor(220, 240, 255)}},
    {bubbles, {QColor(255, 255, 255), QColor(255, 190, 240), QColor(70, 0, 90), QColor(255, 220, 250), QColor(30, 190, 160), QColor(255, 170, 20), QColor(255, 170, 230)}},
    {sunburst, {QColor(255, 255, 190), QColor(255, 220, 40), QColor(110, 10, 0), QColor(255, 255, 255), QColor(20, 150, 100), QColor(120, 30, 200), QColor(255, 210, 120)}},
    {neonGrid, {QColor(200, 255, 255), QColor(0, 200, 255), QColor(40, 0, 60), QColor(255, 80, 210), QColor(30, 210, 160), QColor(255, 60, 160), QColor(255, 80, 210)}},
};

// "Kolibrix" with a rim, an outline, a gradient fill and a sheen on the upper half.
void word(QPainter& p, const QRectF& box, const TitleStyle& style, qreal weight)
{
    const QPainterPath text = fittedText(QStringLiteral("Kolibrix"), box, true, true);
    const QRectF bounds = text.boundingRect();
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Shadow, rim and outline, from the outside in.
    p.setPen(QPen(QColor(0, 0, 0, 110), weight * 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0, 0, 0, 110));
    // The shadow reaches 1.6 weights out from the letters and the rim 1.3. The offset therefore
    // hides it behind the rim at the upper left and lets it show at the lower right.
    p.drawPath(text.translated(weight * 0.8, weight * 1.2));
    p.setPen(QPen(style.rim, weight * 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(style.rim);
    p.drawPath(text);
    // Half of each pen lies outside the letters: 1.3 weights for the rim, 0.7 for this outline. At
    // a weight of 2 that leaves 1.4 of dark edge and 1.2 of rim beyond it. The wider stroke has to
    // come first or it would cover the narrower one.
    p.setPen(QPen(style.outline, weight * 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(style.outline);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(vertical(bounds.top(), bounds.bottom(), {{0, style.top}, {1, style.bottom}}));
    p.drawPath(text);
    QPainterPath upper;
    // The sheen ends in a hard line at 45 percent of the word's height, and the intersection keeps
    // it within the letters.
    upper.addRect(QRectF(bounds.left(), bounds.top(), bounds.width(), bounds.height() * 0.45));
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(text.intersected(upper));
    p.restore();
}

} // namespace

void paintTitle(QPainter& p, QSize size, int n)
{
    // Numbers outside 1 to 8 fall back to the nearest row: 0 gives the first, 9 the last.
    const Title& title = titles[qBound(1, n, 8) - 1];
    const QRectF r(0, 0, size.width(), size.height());
    const qreal radius = r.height() * 0.16;
    QPainterPath card;
    // Set in by 1 because the frame's pen is 2 wide and centred on this path; its outer half would
    // otherwise be cut off at the picture's edge.
    card.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    p.save();
    p.setClipPath(card);
    title.background(p, r);
    // Removes the clip before the frame is drawn, as it would cut away the outer half of the line.
    // It also drops the pen and brush left by the background.
    p.restore();
    p.setPen(QPen(title.style.frame, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);

    // The bird hovers on one side, its beak towards the word.
    const bool birdLeft = n % 2 == 1;
    // In a 400 x 100 picture with the bird on the left, its box runs from x = 6 to 101 and is 75
    // high. The word then gets 101 to 381.8 across and 13 to 87 down.
    const qreal birdWidth = r.height() * 0.95;
    const QRectF birdBox(birdLeft ? r.left() + r.height() * 0.06 : r.right() - birdWidth - r.height() * 0.06,
                         r.top() + r.height() * 0.1, birdWidth, r.height() * 0.75);
    const qreal margin = r.height() * 0.13;
    // The two cases mirror each other. The wider margin is on the outer side, while the word's box
    // begins right at the bird's.
    const QRectF wordBox = birdLeft ? QRectF(birdBox.right(), r.top() + margin, r.right() - birdBox.right() - margin * 1.4, r.height() - margin * 2)
                                    : QRectF(r.left() + margin * 1.4, r.top() + margin, birdBox.left() - r.left() - margin * 1.4, r.height() - margin * 2);
    word(p, wordBox, title.style, r.height() / 34.0);
    // The bird faces right by default, so it is mirrored when it stands on the right; that way the
    // beak points to the word. Painted last, it lies over any letter it touches.
    hummingbird(p, birdBox, title.style.bird, title.style.throat, !birdLeft);
}

void paintGameTitle(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    p.fillRect(r, Qt::black);
    // The frame colour stays an invalid QColor, since nothing here draws a frame.
    const TitleStyle style{QColor(255, 250, 170), QColor(255, 130, 0), QColor(90, 30, 0), QColor(255, 255, 255),
                           QColor(20, 180, 120), QColor(240, 40, 80), QColor()};
    // A soft orange glow behind the word that fades out before the edges.
    QRadialGradient glow(QPointF(0, 0), 1);
    glow.setColorAt(0, QColor(255, 120, 0, 90));
    glow.setColorAt(1, QColor(255, 120, 0, 0));
    p.save();
    p.translate(r.center() + QPointF(0, r.height() * 0.03));
    // A radial gradient is round, so a circle of radius 1 is stretched into an ellipse. It covers
    // 0.02 to 0.98 of the width and 0.08 to 0.98 of the height, so the glow is gone before the
    // edges.
    p.scale(r.width() * 0.48, r.height() * 0.45);
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(0, 0), 1, 1);
    // Everything below is measured in the picture's own coordinates, so the stretch has to be
    // undone first.
    p.restore();
    const QRectF wordBox(r.left() + r.width() * 0.08, r.top() + r.height() * 0.3, r.width() * 0.84, r.height() * 0.42);
    word(p, wordBox, style, r.height() / 60.0);
    // The bird's box reaches down to 0.35 of the height and the word's box starts at 0.30. Drawn
    // after the word, the bird stands in front where they meet.
    hummingbird(p, QRectF(r.left() + r.width() * 0.02, r.top() + r.height() * 0.01, r.width() * 0.3, r.height() * 0.34), style.bird,
                style.throat);
    const QPainterPath sub = fittedText(QStringLiteral("Das Wissensquiz"), QRectF(r.left() + r.width() * 0.25, r.top() + r.height() * 0.78,
                                                                                  r.width() * 0.5, r.height() * 0.13), false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 130));
    p.drawPath(sub);
    p.setBrush(QColor(255, 240, 200));
    for (const QPointF f : {QPointF(0.9, 0.18), QPointF(0.83, 0.1), QPointF(0.12, 0.86), QPointF(0.95, 0.82)})
        p.drawPath(sparkle(QPointF(r.left() + f.x() * r.width(), r.top() + f.y() * r.height()), r.height() * 0.035));
}

} // namespace Art
