/*
 * Paints a round glow and a field of dots in the caller's coordinates, leaving the painter with no
 * pen and their last brush.
 */
#include "motifkit.h"

namespace Art::Motifs {
void halo(QPainter& p, const QRectF& box, const QColor& colour)
{
    // The gradient's radius equals the circle's, so the light reaches alpha 0 just at the edge.
    // Both come from the width alone: a flat box still gets a circle.
    QRadialGradient g(box.center(), box.width() * 0.55);
    g.setColorAt(0, colour);
    g.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(box.center(), box.width() * 0.55, box.width() * 0.55);
}

void scatterStars(QPainter& p, const QRectF& r, quint32 seed, int count, int alpha)
{
    Scatter s(seed);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(r.left() + s.next() * r.width(), r.top() + s.next() * r.height());
        // Multiplying two draws favours small stars: 0.5 and 0.5 give 0.4 + 0.25 * 1.5 = 0.775.
        const qreal size = 0.4 + s.next() * s.next() * 1.5;
        p.setBrush(QColor(255, 255, 230, int(alpha * (0.4 + 0.6 * s.next()))));
        p.drawEllipse(at, size, size);
    }
}

} // namespace Art::Motifs
