/*
 * Switches the window between its normal size and the full screen when F8 is pressed. The filter
 * sits on the application, so it sees a key before the focused widget does, and acts only on keys
 * meant for the game's own window. The mode lives in an integer owned by the caller: 0 is window
 * mode, 1 full screen, and each toggle reads it and writes it back.
 */
#include "fullscreen.h"
#include "events.h"
#include "units.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

FullScreenSwitch::FullScreenSwitch(Elements& ui, int& FullScreen) : ui_(ui), FullScreen_(FullScreen) {}

void FullScreenSwitch::switchKeyPreviewOn() { qApp->installEventFilter(this); }

bool FullScreenSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F8) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == ui_.Kolibrix) {
            // Taken here, before the focused element: no element of the window uses F8, and a key
            // left to travel up through the parents would reach this filter once per parent.
            ToggleFullScreen();
            // True ends the delivery, so one press toggles once.
            return true;
        }
    }
    return false;
}

void FullScreenSwitch::ToggleFullScreen()
{
    QWidget* window = ui_.Kolibrix;
    const QRect screen = window->screen()->geometry();
    if (FullScreen_ == 0) {
        window->hide();
        window->resize(screen.width(), window->height());
        window->resize(screen.width(), screen.height());
        window->move(window->x(), 0);
        window->move(0, 0);
        LetPendingEventsRun();
        Frame* stage = ui_.Frame1;
        // The stage is placed in twips, 15 to a pixel: a window 1920 pixels wide has 28800, and a
        // stage of 12000 gets its left edge at 8400.
        const double windowWidth = window->width() * 15.0, windowHeight = window->height() * 15.0;
        stage->Move(windowWidth / 2 - stage->Width() / 2, stage->Top());
        stage->Move(stage->Left(), windowHeight / 2 - stage->Height() / 2);
        FullScreen_ = 1;
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
    } else {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
        window->hide();
        window->resize(twipsToPixels(WindowWidth), window->height());
        window->resize(window->width(), twipsToPixels(WindowHeight));
        // Window mode needs the stage back in the corner, as the centring offset would push it out
        // of the smaller window.
        ui_.Frame1->Move(0, ui_.Frame1->Top());
        ui_.Frame1->Move(0, 0);
        window->move(screen.width() / 2 - window->width() / 2, window->y());
        window->move(window->x(), screen.height() / 2 - window->height() / 2);
        FullScreen_ = 0;
    }
    LetPendingEventsRun();
    window->show();
    LetPendingEventsRun();
}
