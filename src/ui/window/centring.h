#pragma once
// Where the window stands in window mode: in the middle of the screen's work area, the part that
// no panel or dock of the desktop covers. Start-up and the return from full screen both put it
// there, so it comes back from full screen where it started, and never lies under a panel.
#include <QPoint>
#include <QSize>

class QScreen;

QPoint centredOnWorkArea(const QScreen& screen, QSize windowSize);
