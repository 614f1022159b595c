/*
 * Draws a picture as its number in white on dark blue and keeps the finished pixmap, so a repeated
 * request costs one lookup.
 */
#include "artwork.h"
#include <QHash>
#include <QPainter>

namespace Artwork {

void paint(Picture picture, QPainter& p, QSize size)
{
    p.fillRect(QRect(QPoint(0, 0), size), QColor(40, 40, 80));
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QString::number(int(picture)));
}

QPixmap pixmap(Picture picture, QSize size, qreal dpr)
{
    static QHash<QString, QPixmap> cache;
    // Size and ratio belong to the key: 40x20 at ratio 2 is held as 80x40 device pixels, apart
    // from ratio 1.
    const QString key = QStringLiteral("%1/%2x%3@%4").arg(int(picture)).arg(size.width()).arg(size.height()).arg(dpr);
    auto it = cache.find(key);
    if (it != cache.end())
        return *it;
    QPixmap pm(size * dpr);
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        paint(picture, p, size);
    }
    cache.insert(key, pm);
    return pm;
}

} // namespace Artwork
