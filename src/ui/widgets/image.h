#pragma once
// An image element: a picture button, a category picture, a result picture.
#include "element.h"
#include "picture.h"

class Image : public Element {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    Picture picture() const { return picture_; }
    void setPicture(Picture p);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Picture picture_ = Picture::None;
};
