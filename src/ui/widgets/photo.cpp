/*
 * Fits a decoded image into the element and keeps the scaled copy between paints, remaking it when
 * the image or the size in device pixels changes.
 */
#include "photo.h"
#include <QPainter>

Photo::Photo(QWidget* parent) : Element(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Photo::setImage(const QImage& image)
{
    image_ = image;
    // paintEvent() compares sizes only, so a new image of the same size would otherwise show the
    // old copy.
    shown_ = QPixmap();
    update();
}

void Photo::setDescription(const QString& text)
{
    description_ = text;
    setAccessibleName(text);
}

QRect Photo::imageRect() const
{
    if (image_.isNull())
        return {};
    // A 400 by 300 image in a 200 by 200 box becomes 200 by 150, placed at (0, 25).
    const QSize fitted = image_.size().scaled(size(), Qt::KeepAspectRatio);
    return {QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted};
}

void Photo::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    const QRect target = imageRect();
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(target.size()) * ratio).toSize();
    if (shown_.size() != pixels) {
        shown_ = QPixmap::fromImage(image_.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        // Makes a copy of 400 by 300 device pixels cover 200 by 150 at a ratio of 2.
        shown_.setDevicePixelRatio(ratio);
    }
    QPainter painter(this);
    painter.drawPixmap(target.topLeft(), shown_);
}
