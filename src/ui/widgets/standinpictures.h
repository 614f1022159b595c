#pragma once
// F8 changes the size of every picture on the screen, and painting the largest of them at the new
// size takes longer than the switch may. So from the switch to its first frame a picture not yet
// painted at its new size is shown by itself at a size it is kept at, scaled, and painted at its
// new size once that frame is on the screen; its widget is then repainted.
#include "picture.h"
#include <QSize>

class QPainter;
class QWidget;

namespace StandInPictures {
// Switched on by F8 and off once its first frame has been painted.
void allow(bool on);
bool allowed();
// Draws the picture at (0,0) at its size in logical pixels, for a screen of that pixel ratio.
void draw(QPainter& painter, QWidget& widget, Picture picture, QSize size, qreal devicePixelRatio);
}
