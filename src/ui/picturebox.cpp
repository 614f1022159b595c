#include "picturebox.h"
#include "artwork.h"
#include "stagescale.h"
#include "units.h"
#include <QPaintEvent>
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
    pictureTwips_ = QSizeF(Width(), Height());
    update();
}

QSize PictureBox::pictureSize() const
{
    return {StageScale::pixels(pictureTwips_.width()), StageScale::pixels(pictureTwips_.height())};
}

QRectF PictureBox::shownRect(const QRectF& twips) const
{
    const double pixelsPerTwip = StageScale::factor() / TwipsPerPixel;
    return {twips.topLeft() * pixelsPerTwip, twips.bottomRight() * pixelsPerTwip};
}

void PictureBox::FillBox(double x1, double y1, double x2, double y2)
{
    const FilledBoxes::Box box{QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))), fore_};
    if (box.twips.contains(QRectF(0, 0, Width(), Height()))) {
        // What was painted before lies hidden beneath: only the colour need be kept.
        filled_.clear();
        cover_ = box.colour;
        update();
        return;
    }
    filled_.add(box);
    update(shownRect(box.twips).toAlignedRect()); // each box reaches the screen at the next pass of events
}

void PictureBox::paintShown(QPainter& p, const QRegion& area) const
{
    p.fillRect(rect(), back_);
    if (cover_.isValid()) {
        p.fillRect(rect(), cover_);
    } else if (picture_ != Picture::None) {
        p.drawPixmap(0, 0, Artwork::pixmap(picture_, pictureSize(), devicePixelRatioF()));
    }
    // A dissolve paints up to 10,000 cells, and between two repaints a few of them: only the boxes
    // in those places need painting again. A box paints the pixels whose centres it covers, half
    // a screen pixel inside the place's edges; what reaches less far in paints nothing there.
    const double twipsPerPixel = TwipsPerPixel / StageScale::factor();
    const double inside = 0.4 / devicePixelRatioF();
    std::vector<QRectF> areas;
    for (const QRect& r : area) {
        const QRectF pixels = QRectF(r).adjusted(inside, inside, -inside, -inside);
        areas.push_back(QRectF(pixels.topLeft() * twipsPerPixel, pixels.bottomRight() * twipsPerPixel));
    }
    filled_.forEachIn(areas, [&](const FilledBoxes::Box& box) { p.fillRect(shownRect(box.twips), box.colour); });
}

QImage PictureBox::rendered() const
{
    const qreal dpr = devicePixelRatioF();
    QImage out(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    paintShown(p, QRegion(rect()));
    return out;
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    paintShown(p, event->region());
}
