#include "picturebox.h"
#include "artwork.h"
#include "stagescale.h"
#include "standinpictures.h"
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
    pictureTwips_ = QSizeF(twipsWidth(), twipsHeight());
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

void PictureBox::fillBox(double x1, double y1, double x2, double y2)
{
    const FilledBox box{QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2))), fore_};
    if (box.twips.contains(QRectF(0, 0, twipsWidth(), twipsHeight()))) {
        // What was painted before lies hidden beneath: only the colour need be kept.
        filled_.clear();
        cover_ = box.colour;
        update();
        return;
    }
    filled_.push_back(box);
    update(shownRect(box.twips).toAlignedRect()); // each box reaches the screen at the next pass of events
}

void PictureBox::rescale()
{
    Element::rescale();
    update();
}

QImage PictureBox::rendered() const
{
    const qreal dpr = devicePixelRatioF();
    QImage out(size() * dpr, QImage::Format_ARGB32_Premultiplied);
    out.setDevicePixelRatio(dpr);
    QPainter p(&out);
    paintLayers(p, dpr, nullptr);
    return out;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintLayers(p, devicePixelRatioF(), this);
}

// The back colour, the picture or the colour of a box that covered it all, then the boxes since.
void PictureBox::paintLayers(QPainter& p, qreal dpr, PictureBox* onScreen) const
{
    p.fillRect(rect(), back_);
    if (cover_.isValid())
        p.fillRect(rect(), cover_);
    else if (picture_ != Picture::None && onScreen)
        StandInPictures::draw(p, *onScreen, picture_, pictureSize(), dpr);
    else if (picture_ != Picture::None)
        p.drawPixmap(0, 0, Artwork::pixmap(picture_, pictureSize(), dpr));
    for (const FilledBox& box : filled_)
        p.fillRect(shownRect(box.twips), box.colour);
}
