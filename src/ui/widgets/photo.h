#pragma once
// A picture from a player's set on the board: the decoded image fitted into the element's box,
// its proportions kept and centred, painted afresh from the decoded image at the size shown (so
// it is sharp in the window, at full screen and on any screen's pixel ratio). A screen reader
// hears its description, the set's "Bildtext".
#include "element.h"
#include <QImage>
#include <QPixmap>

class Photo : public Element {
    Q_OBJECT
public:
    explicit Photo(QWidget* parent);

    void setImage(const QImage& image); // a null image shows nothing
    const QImage& image() const { return image_; }
    void setDescription(const QString& text);
    QString description() const { return description_; }
    // Where the image is painted within the element, in its pixels.
    QRect imageRect() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage image_;
    QString description_;
    QPixmap shown_; // the image at the size it is painted, made when that size changes
};
