#include "standinpictures.h"
#include "artwork.h"
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace StandInPictures {
namespace {
bool standInsAllowed = false;
}

void allow(bool on) { standInsAllowed = on; }

bool allowed() { return standInsAllowed; }

void draw(QPainter& painter, QWidget& widget, Picture picture, QSize size, qreal dpr)
{
    const QRect target(QPoint(0, 0), size);
    if (standInsAllowed && !Artwork::isKept(picture, size, dpr)) {
        const QPixmap standIn = Artwork::keptAtAnotherSize(picture, dpr);
        if (!standIn.isNull()) {
            painter.drawPixmap(target, standIn);
            // After the frame, unless the widget has gone by then.
            QTimer::singleShot(0, &widget, [w = &widget, picture, size, dpr] {
                // Called for the cache alone, so that the repaint finds the picture at this size.
                Artwork::pixmap(picture, size, dpr);
                w->update();
            });
            return;
        }
    }
    painter.drawPixmap(target, Artwork::pixmap(picture, size, dpr));
}

} // namespace StandInPictures
