/*
 * Paints the card shown for a round: a gradient background, a motif on the left and the category's
 * name on the right. A table row per round supplies the colours and the function that draws the
 * motif, while the name comes from RoundTable. The background and motif are clipped to the rounded
 * card, then the border and the lettering go on top. The neutral card repeats the same frame and
 * motif box but leaves the name's place empty.
 */
#include "artcategories.h"
#include "artkit.h"
#include "artmotifs.h"
#include "roundtable.h"
#include <QPainter>

namespace Art {
namespace {

// decorate gets the whole card as well as the square box at its left, so a motif can also draw
// behind the name. The card's clip is already set when it is called.
struct CategoryLook {
    QColor from, to;                  // the card, top left to bottom right
    QColor fillTop, fillBottom, edge; // the lettering
    void (*decorate)(QPainter&, const QRectF& card, const QRectF& box);
    // Has a default so that rows may leave it off; only the row of round 12 sets it.
    bool italic = false;
};

// In the order of the rounds; the names are the round table's.
const CategoryLook categoryLooks[20] = {
    {QColor(120, 10, 20), QColor(20, 0, 5), QColor(255, 245, 170), QColor(240, 170, 30), QColor(40, 0, 0), Motifs::film},
    {QColor(110, 40, 200), QColor(30, 20, 110), QColor(255, 255, 255), QColor(255, 190, 240), QColor(40, 0, 70), Motifs::music},
    {QColor(215, 180, 120), QColor(130, 85, 40), QColor(255, 250, 230), QColor(240, 215, 160), QColor(70, 40, 10), Motifs::history},
    {QColor(60, 170, 60), QColor(20, 100, 30), QColor(255, 255, 255), QColor(220, 240, 220), QColor(0, 50, 0), Motifs::football},
    {QColor(170, 220, 90), QColor(40, 130, 50), QColor(255, 255, 210), QColor(210, 250, 120), QColor(20, 70, 10), Motifs::biology},
    {QColor(255, 90, 160), QColor(255, 160, 30), QColor(255, 255, 255), QColor(255, 240, 120), QColor(120, 0, 80), Motifs::fun},
    {QColor(20, 60, 110), QColor(5, 20, 45), QColor(200, 255, 255), QColor(40, 200, 255), QColor(0, 20, 50), Motifs::computer},
    {QColor(120, 190, 250), QColor(60, 110, 170), QColor(255, 255, 255), QColor(210, 230, 255), QColor(10, 40, 100), Motifs::driving},
    {QColor(40, 150, 200), QColor(10, 70, 120), QColor(255, 250, 220), QColor(250, 220, 140), QColor(0, 40, 70), Motifs::geography},
    {QColor(90, 40, 140), QColor(25, 10, 60), QColor(255, 250, 200), QColor(240, 190, 70), QColor(40, 10, 40), Motifs::religion},
    {QColor(240, 120, 90), QColor(170, 40, 50), QColor(255, 255, 255), QColor(255, 225, 210), QColor(90, 10, 20), Motifs::human},
    {QColor(230, 30, 30), QColor(110, 0, 0), QColor(255, 255, 255), QColor(230, 230, 230), QColor(20, 0, 0), Motifs::formulaOne, true},
    {QColor(20, 40, 110), QColor(10, 20, 60), QColor(255, 255, 255), QColor(230, 235, 255), QColor(170, 20, 40), Motifs::usa},
    {QColor(10, 90, 120), QColor(5, 30, 60), QColor(230, 255, 200), QColor(120, 230, 80), QColor(0, 30, 30), Motifs::internet},
    {QColor(40, 50, 150), QColor(10, 10, 60), QColor(255, 255, 255), QColor(160, 210, 255), QColor(0, 10, 60), Motifs::physics},
    {QColor(30, 10, 70), QColor(0, 0, 20), QColor(255, 250, 210), QColor(255, 200, 90), QColor(20, 0, 40), Motifs::astronomy},
    {QColor(30, 160, 140), QColor(10, 80, 80), QColor(255, 255, 255), QColor(200, 255, 200), QColor(0, 50, 45), Motifs::chemistry},
    {QColor(70, 80, 100), QColor(25, 30, 45), QColor(255, 255, 255), QColor(220, 225, 235), QColor(10, 10, 20), Motifs::politics},
    {QColor(255, 140, 30), QColor(200, 50, 20), QColor(255, 255, 255), QColor(255, 240, 200), QColor(90, 20, 0), Motifs::sport},
    {QColor(80, 20, 120), QColor(20, 0, 40), QColor(255, 250, 190), QColor(255, 180, 20), QColor(50, 10, 0), Motifs::mystery},
};

} // namespace

void paintCategory(QPainter& p, QSize size, int round)
{
    // Rounds count from 1 and the table from 0. Values out of range are pulled to the nearest end,
    // so 0 gives the first row and 25 the last, and the index stays inside the table.
    const CategoryLook& look = categoryLooks[qBound(1, round, 20) - 1];
    const QRectF r(0, 0, size.width(), size.height());
    const qreal radius = r.height() * 0.12;
    QPainterPath card;
    // One pixel in from the edge, which leaves room for the outer half of the 2 wide border.
    card.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);

    QLinearGradient back(r.topLeft(), r.bottomRight());
    back.setColorAt(0, look.from);
    back.setColorAt(1, look.to);
    const qreal side = r.height() * 0.8;
    // On a card 100 high the box is 80 square and reaches from x 10 to x 90.
    const QRectF box(r.left() + r.height() * 0.1, r.center().y() - side / 2, side, side);
    p.save();
    // Keeps the square fill and whatever the motif draws inside the rounded corners.
    p.setClipPath(card);
    p.fillRect(r, back);
    look.decorate(p, r, box);
    // The clip must go before the border is drawn, or the outer half of its line would be cut off.
    p.restore();
    p.setPen(QPen(look.from.lighter(160), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);

    // The name: as tall as the card allows; a long name is narrowed a little before it gets smaller.
    const qreal roomLeft = box.right() + r.height() * 0.08;
    const qreal roomWidth = r.right() - roomLeft - r.height() * 0.08;
    // Bounded just like the table index, so name and colours belong to the same round.
    const QString name = RoundTable::category(qBound(1, round, 20));
    // The name's width at a capital height of 1; multiplied by capHeight it gives the unsqueezed
    // width.
    const qreal naturalWidth = widthPerCapHeight(name, true, look.italic);
    const qreal narrowest = 0.88;
    // The height is chosen as if the name were already squeezed to 0.88. On a 400 by 100 card the
    // room is 294: a natural width of 11 keeps the full height of 28, while 12 comes down to about
    // 27.8.
    const qreal capHeight = qMin(r.height() * 0.28, roomWidth / (naturalWidth * narrowest));
    // Squeezes only as far as needed. In the same example the width of 11 needs 294 / 308, about
    // 0.95, and the width of 12 reaches the limit of 0.88. Short names stay at 1.
    const qreal squeeze = qMin(1.0, roomWidth / (naturalWidth * capHeight));
    QPainterPath text = capitals(name, capHeight, true, look.italic, squeeze);
    const qreal baseline = r.center().y() + capHeight / 2;
    // Centred by the width of the finished outline, in the room right of the motif.
    text.translate(roomLeft + (roomWidth - text.boundingRect().width()) / 2, baseline);
    Lettering style;
    // The gradient spans just the capitals, so its two colours fall on their top and on the
    // baseline.
    style.fill = vertical(baseline - capHeight, baseline, {{0, look.fillTop}, {1, look.fillBottom}});
    style.outline = look.edge;
    style.outlineWidth = qMax(1.5, capHeight * 0.07);
    style.shadowOffset = QPointF(capHeight * 0.04, capHeight * 0.08);
    letter(p, text, style);
}

// Radius, motif box and border width match paintCategory, so both kinds of card look alike when
// they change places.
void paintNeutralCategory(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    const qreal radius = r.height() * 0.12;
    QPainterPath card;
    card.addRoundedRect(r.adjusted(1, 1, -1, -1), radius, radius);
    QLinearGradient back(r.topLeft(), r.bottomRight());
    back.setColorAt(0, QColor(20, 40, 130));
    back.setColorAt(1, QColor(0, 5, 40));
    const qreal side = r.height() * 0.8;
    const QRectF box(r.left() + r.height() * 0.1, r.center().y() - side / 2, side, side);
    p.save();
    p.setClipPath(card);
    p.fillRect(r, back);
    // Shares its motif with round 20; only the colours around it differ.
    Motifs::mystery(p, r, box);
    p.restore();
    p.setPen(QPen(QColor(255, 128, 0), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(card);
}

} // namespace Art
