#pragma once
// A picture box: a back colour, a picture at its own size, and a drawing colour in which filled
// boxes are painted over it. What is painted stays painted: the box keeps the list of filled
// boxes, not a picture of them, which at full screen on a 4K screen would take 10 MB.
#include "element.h"
#include "filledboxes.h"
#include "picture.h"
#include <QImage>

class PictureBox : public Element {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    QColor BackColor() const { return back_; }
    void setBackColor(const QColor& c);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor& c);
    Picture picture() const { return picture_; }
    void setPicture(Picture p); // shown at the box's present size from then on

    // Inner size in the box's scale units (twips).
    double ScaleWidth() const { return Width(); }
    double ScaleHeight() const { return Height(); }
    // Paints the filled box between two corners (twips) in the drawing colour.
    void FillBox(double x1, double y1, double x2, double y2);
    // What the box shows, in device pixels: back colour, picture and painted boxes.
    QImage rendered() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_{Qt::black}, fore_{Qt::black};
    Picture picture_ = Picture::None;
    QSizeF pictureTwips_; // the picture keeps the size the box had when it got it
    FilledBoxes filled_; // every box painted so far, in the order they were painted
    QColor cover_; // the colour of the last box that covered the whole element, if any

    QSize pictureSize() const;
    QRectF shownRect(const QRectF& twips) const;
    // Paints what the box shows within the area (in pixels) onto a painter of the box's size.
    void paintShown(QPainter& p, const QRegion& area) const;
};
