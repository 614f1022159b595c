/*
 * Paints the mark as two nested rings inside the given box and leaves the middle untouched.
 */
#include "focusmark.h"
#include "stagescale.h"
#include <QPainter>
#include <QRegion>
#include <cmath>

QColor focusFrameColour() { return QColor(255, 255, 0); }

namespace {
// At scale 1.5 the yellow is 4.5 rounded to 5 and the edge 2, so the mark takes 7 pixels a side;
// below scale 1 the minimums of 3 and 1 hold.
int markLine() { return std::max(3, int(std::lround(3 * StageScale::factor()))); }
int markEdge() { return std::max(1, int(std::lround(StageScale::factor()))); }
}

int focusMarkWidth() { return markLine() + markEdge(); }

void paintFocusMark(QPainter& painter, const QRect& box)
{
    const int line = markLine();
    const int edge = markEdge();
    const QRect inner = box.adjusted(line, line, -line, -line);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setOpacity(1);
    for (const QRect& r : QRegion(box) - QRegion(inner))
        painter.fillRect(r, focusFrameColour());
    for (const QRect& r : QRegion(inner) - QRegion(inner.adjusted(edge, edge, -edge, -edge)))
        painter.fillRect(r, QColor(0, 0, 0));
    painter.restore();
}
