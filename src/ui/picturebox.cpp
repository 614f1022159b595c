#include "picturebox.h"
#include "artwork.h"
#include "units.h"
#include <QPainter>

PictureBox::PictureBox(QWidget* parent) : Element(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent); // paints all of itself: nothing beneath needs painting
}

void PictureBox::setBackColor(const QColor& c)
{
    back_ = c;
    update();
}

void PictureBox::setForeColor(const QColor& c) { fore_ = c; }

void PictureBox::setPicture(Picture p)
{
    picture_ = p;
    pictureSize_ = size();
    update();
}

void PictureBox::FillBox(double x1, double y1, double x2, double y2)
{
    const qreal dpr = devicePixelRatioF();
    if (painted_.isNull()) {
        painted_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        painted_.setDevicePixelRatio(dpr);
        painted_.fill(Qt::transparent);
    }
    QPainter p(&painted_);
    const QRectF box(QPointF(std::min(x1, x2), std::min(y1, y2)) / TwipsPerPixel,
                     QPointF(std::max(x1, x2), std::max(y1, y2)) / TwipsPerPixel);
    p.fillRect(box, fore_);
    update(box.toAlignedRect()); // each box reaches the screen at the next pass of events
}

QImage PictureBox::rendered() const
{
    const qreal dpr = devicePixelRatioF();
    QImage out(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    p.fillRect(rect(), back_);
    if (picture_ != Picture::None) {
        const QPixmap pm = Artwork::pixmap(picture_, pictureSize_, dpr);
        p.drawPixmap(0, 0, pm);
    }
    if (!painted_.isNull())
        p.drawImage(0, 0, painted_);
    return out;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), back_);
    if (picture_ != Picture::None)
        p.drawPixmap(0, 0, Artwork::pixmap(picture_, pictureSize_, devicePixelRatioF()));
    if (!painted_.isNull())
        p.drawImage(0, 0, painted_);
}
