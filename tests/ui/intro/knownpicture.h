#pragma once
// Pictures for the dissolve's tests: an element whose whole picture shows one known colour, and a
// count of the pixels that show another.
#include "picturebox.h"
#include <QImage>
#include <memory>
#include <string>

inline std::string styleName(int style) { return style < 0 ? "Style_minus" + std::to_string(-style) : "Style" + std::to_string(style); }

inline const QColor Shown(Qt::white);   // the picture
inline const QColor Back(0, 0, 128);    // the element's back colour
inline const QColor Drawing(Qt::red);   // the drawing colour before and after the dissolve

// A picture element whose whole picture is white, with a red drawing colour.
inline std::unique_ptr<PictureBox> knownPicture(double width, double height, const QColor& back = Back)
{
    auto pic = std::make_unique<PictureBox>(nullptr);
    pic->resizeTwips(width, height);
    pic->setForeColor(Shown);
    pic->fillBox(0, 0, width, height);
    pic->setBackColor(back);
    pic->setForeColor(Drawing);
    return pic;
}

// The pixels of the picture that do not show the colour.
inline int pixelsNotOf(const QImage& image, const QColor& colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixelColor(x, y) != colour;
    return n;
}
