#pragma once
// The picture buttons: glossy pills that carry their word.
#include "picture.h"
#include <QSize>
#include <QString>

class QPainter;

namespace Art {
void paintButton(QPainter& p, QSize size, Picture button);
// The word a button carries ("Start", "zurück", "50/50"), empty for other pictures.
QString buttonWord(Picture picture);
}
