#pragma once
// What the motif painters share: a box of 100 x 100 units, round pens, a halo, scattered stars.
#include "artkit.h"
#include <QPainter>

namespace Art::Motifs {

// Motifs are drawn in a box of 100 x 100 units.
class Units {
public:
    Units(QPainter& p, const QRectF& box) : p_(p)
    {
        p_.save();
        p_.translate(box.topLeft());
        p_.scale(box.width() / 100.0, box.height() / 100.0);
    }
    ~Units() { p_.restore(); }

private:
    QPainter& p_;
};

inline QPen pen(const QColor& c, qreal width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A soft round light behind a motif, so it stands out from the card.
void halo(QPainter& p, const QRectF& box, const QColor& colour);
void scatterStars(QPainter& p, const QRectF& r, quint32 seed, int count, int alpha);

} // namespace Art::Motifs
