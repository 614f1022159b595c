#pragma once
// The window's own pictures: its icon and the hand pointer over the links.
#include <QSize>

class QPainter;

namespace Art {
void paintIcon(QPainter& p, QSize size);
void paintHandPointer(QPainter& p, QSize size);
}
