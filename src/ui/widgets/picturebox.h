#pragma once
// A picture box: a back colour, a picture at its own size, and a drawing colour in which filled
// boxes are painted over it. What is painted stays painted: the box keeps the list of its boxes and
// paints them over the picture each time, with no buffer of its own (10 MB at 4K beside the picture).
#include "element.h"
#include "picture.h"
#include <QImage>
#include <vector>

class QPainter;

class PictureBox : public Element {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);

    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    Picture picture() const { return picture_; }
    void setPicture(Picture p); // shown at the box's present size from then on

    // Inner size in the box's scale units (twips).
    double scaleWidth() const { return twipsWidth(); }
    double scaleHeight() const { return twipsHeight(); }
    // Paints the filled box between two corners (twips) in the drawing colour.
    void fillBox(double x1, double y1, double x2, double y2);
    // What the box shows, in device pixels: back colour, picture and painted boxes.
    QImage rendered() const;
    // The picture is painted afresh at the new size and the boxes painted so far again.
    void rescale() override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor back_{Qt::black}, fore_{Qt::black};
    Picture picture_ = Picture::None;
    QSizeF pictureTwips_; // the picture keeps the size the box had when it got it
    struct FilledBox { QRectF twips; QColor colour; };
    std::vector<FilledBox> filled_; // every box painted so far, to paint them again at a new scale
    QColor cover_; // the colour of the last box that covered the whole element, if any

    QSize pictureSize() const;
    QRectF shownRect(const QRectF& twips) const;
    // onScreen is the box itself when painted for the screen, null for rendered(), which shows
    // the picture at its size at once.
    void paintLayers(QPainter& p, qreal dpr, PictureBox* onScreen) const;
};
