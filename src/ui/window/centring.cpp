/*
 * Centres a window in the screen's available geometry, counted from that area's own corner, which
 * need not be (0,0).
 */
#include "centring.h"
#include <QScreen>

QPoint centredOnWorkArea(const QScreen& screen, QSize windowSize)
{
    const QRect workArea = screen.availableGeometry();
    return {workArea.x() + workArea.width() / 2 - windowSize.width() / 2,
            workArea.y() + workArea.height() / 2 - windowSize.height() / 2};
}
