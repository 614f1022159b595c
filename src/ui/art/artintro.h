#pragma once
// The intro and farewell pictures: the maker's logo, "präsentiert" and the slogan.
#include <QSize>

class QPainter;

namespace Art {
void paintLogo(QPainter& p, QSize size);
void paintPraesentiert(QPainter& p, QSize size);
void paintSlogan(QPainter& p, QSize size);
}
