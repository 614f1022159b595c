#pragma once
// Paints the game's pictures with QPainter, once per picture, size and pixel ratio, and keeps them.
#include "picture.h"
#include <QPixmap>
#include <QSize>

namespace Artwork {
// The picture at the given size in logical pixels, for a screen with the given pixel ratio.
QPixmap pixmap(Picture picture, QSize size, qreal devicePixelRatio = 1.0);
// Starts painting the picture on a thread of its own, for a later pixmap() at that size to take.
// The painting is waited for and let go, if not taken by then, when `owner` goes.
void paintAhead(class QObject* owner, Picture picture, QSize size, qreal devicePixelRatio = 1.0);
// Whether the picture is kept at that size, so that pixmap() need not paint it.
bool isKept(Picture picture, QSize size, qreal devicePixelRatio);
// The picture at the largest other size it is kept at (null if none): a stand-in to be scaled.
QPixmap keptAtAnotherSize(Picture picture, qreal devicePixelRatio);
// Lets go of the picture at every size it was kept at: for a picture that will not be shown
// again for a while, such as the intro's, each of which takes up to 10 MB at full screen on 4K.
void forget(Picture picture);
// Paints the picture into the rectangle (0,0,size) of a painter; pixmap() caches its result.
void paint(Picture picture, class QPainter& painter, QSize size);
}
