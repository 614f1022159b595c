#pragma once
// The picture buttons: glossy pills that carry their word.
#include "picture.h"
#include <QSize>

class QPainter;

namespace Art {
void paintButton(QPainter& p, QSize size, Picture button);
}
