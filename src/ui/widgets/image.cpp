/*
 * Holds one picture and draws it at the element's present size, dimmed while the element is
 * disabled, with the focus mark painted last, over it.
 */
#include "image.h"
#include "standinpictures.h"
#include <QPainter>

Image::Image(QWidget* parent) : Element(parent) {}

void Image::setPicture(Picture p)
{
    picture_ = p;
    update();
}

void Image::paintEvent(QPaintEvent*)
{
    if (picture_ == Picture::None || width() <= 0 || height() <= 0)
        return;
    QPainter p(this);
    if (!isEnabled())
        p.setOpacity(0.4); // a blocked joker stays in sight, dimmed
    StandInPictures::draw(p, *this, picture_, size(), devicePixelRatioF());
    paintFocusMark(p);
}
