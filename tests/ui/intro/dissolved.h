#pragma once
// True when every pixel of the picture box shows its back colour: its picture has dissolved.
#include "picturebox.h"

inline bool dissolved(const PictureBox* pic)
{
    const QImage image = pic->rendered();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != pic->backColor())
                return false;
    return true;
}
