#pragma once
// The twenty category pictures: the category's name as artwork beside a small motif.
#include <QSize>

class QPainter;

namespace Art {
void paintCategory(QPainter& p, QSize size, int round); // round = 1..20;
}
