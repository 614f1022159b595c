#include "artwindow.h"
#include "artkit.h"
#include <QPainter>

namespace Art {

void paintIcon(QPainter& p, QSize size)
{
    const QRectF r(0, 0, size.width(), size.height());
    const qreal u = r.width() / 32.0;
    QPainterPath tile;
    tile.addRoundedRect(r.adjusted(u * 0.5, u * 0.5, -u * 0.5, -u * 0.5), u * 7, u * 7);
    p.setPen(QPen(QColor(120, 50, 0), u));
    p.setBrush(vertical(r.top(), r.bottom(), {{0, QColor(255, 190, 70)}, {1, QColor(240, 100, 0)}}));
    p.drawPath(tile);
    gloss(p, tile, 0.45);
    // The bird fills the tile, its beak pointing to the top right.
    p.save();
    p.translate(r.center());
    p.rotate(-12);
    p.translate(-r.center());
    hummingbird(p, QRectF(r.left() + u * 0.5, r.top() + u * 3, r.width() - u, r.height() - u * 6), QColor(20, 150, 90), QColor(220, 20, 60));
    p.restore();
}

void paintHandPointer(QPainter& p, QSize size)
{
    // Drawn on a 32 x 32 grid: the tip of the raised finger is the pointer's hot spot at (5, 0).
    p.save();
    p.scale(size.width() / 32.0, size.height() / 32.0);
    QPainterPath hand;
    hand.setFillRule(Qt::WindingFill);
    hand.addRoundedRect(QRectF(2.5, 0.5, 5, 17), 2.5, 2.5);   // index finger
    hand.addRoundedRect(QRectF(7.5, 9.5, 5, 10), 2.5, 2.5);    // middle finger
    hand.addRoundedRect(QRectF(12.5, 10.5, 4, 9), 2, 2);       // ring finger
    hand.addRoundedRect(QRectF(16.5, 12.5, 4, 8), 2, 2);       // little finger
    QPainterPath palm;
    palm.moveTo(2.5, 13);
    palm.lineTo(20.5, 16);
    palm.lineTo(20.5, 21);
    palm.cubicTo(20.5, 25, 18, 27.5, 16, 27.5);
    palm.lineTo(7.5, 27.5);
    palm.cubicTo(5, 27.5, 2.5, 24, 2.5, 21);
    palm.closeSubpath();
    hand.addPath(palm);
    hand = hand.simplified();
    // The thumb lies across the palm, pointing up to the folded fingers.
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(0, -2.5, 10, 5), 2.5, 2.5);
    QTransform t;
    t.translate(1, 20.5);
    t.rotate(-28);
    thumb = t.map(thumb);
    QPainterPath cuff;
    cuff.addRect(QRectF(6.5, 27.5, 11, 4));

    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.drawPath(cuff);
    // The folded fingers' edges, then the thumb over them.
    p.drawLine(QPointF(7.5, 13), QPointF(7.5, 18.5));
    p.drawLine(QPointF(12.5, 13), QPointF(12.5, 18.5));
    p.drawLine(QPointF(16.5, 14.5), QPointF(16.5, 19));
    p.drawPath(thumb);
    p.restore();
}

} // namespace Art
