#pragma once
// The title lettering "Kolibrix" on its eight backgrounds, and the intro's big title.
#include <QSize>

class QPainter;

namespace Art {
void paintTitle(QPainter& p, QSize size, int n); // n = 1..8
void paintGameTitle(QPainter& p, QSize size);
}
