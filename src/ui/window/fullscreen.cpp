#include "fullscreen.h"
#include "centring.h"
#include "stagescaling.h"
#include "windowsizes.h"
#include "units.h"
#include "standinpictures.h"
#include "windowbuffer.h"
#include <QApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

FullScreenSwitch::FullScreenSwitch(Elements& ui) : ui_(ui) {}

void FullScreenSwitch::switchKeyPreviewOn() { qApp->installEventFilter(this); }

bool FullScreenSwitch::eventFilter(QObject* watched, QEvent* event)
{
    if (framePending_ && (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Expose) &&
        (watched == ui_.window || watched == ui_.window->windowHandle()) && ui_.window->windowHandle() &&
        ui_.window->windowHandle()->isExposed()) {
        // The frame is painted while this event is handled: the stand-ins end after it.
        framePending_ = false;
        QTimer::singleShot(0, this, [] { StandInPictures::allow(false); });
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F8) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == ui_.window) {
            // Taken here, before the focused element: no element of the window uses F8, and a key
            // left to travel up through the parents would reach this filter once per parent.
            toggle();
            return true;
        }
    }
    return false;
}

void FullScreenSwitch::toggle()
{
    QWidget* window = ui_.window;
    // The first frame in the new mode need not wait for its pictures (standinpictures.h).
    StandInPictures::allow(true);
    framePending_ = true;
    const QRect intended = mode_ == 0 ? enterFullScreen() : returnToWindow();
    prepareWindowBuffer(window);
    window->show();
    // Leaving or entering a window state, the window system may answer with the geometry the
    // window had before, and it answers through the event loop: the check comes after it.
    QTimer::singleShot(0, this, [this, mode = mode_, intended] { keepGeometry(mode, intended); });
}

// The mode this switch chose keeps its own geometry, unless another F8 has chosen another mode.
void FullScreenSwitch::keepGeometry(int mode, const QRect& intended)
{
    QWidget* window = ui_.window;
    if (mode_ == mode && window->geometry() != intended)
        window->setGeometry(intended);
}

QRect FullScreenSwitch::enterFullScreen()
{
    QWidget* window = ui_.window;
    const QRect screen = window->screen()->geometry();
    window->hide();
    window->resize(screen.width(), window->height());
    window->resize(screen.width(), screen.height());
    window->move(window->x(), screen.y());
    window->move(screen.x(), screen.y());
    // The whole stage grows evenly to the largest size that fits the screen; the window is then
    // measured in the stage's enlarged twips, so the stage is centred as it stands.
    const double scale = StageScaling::fitting(screen.size());
    StageScaling::apply(window, scale);
    Frame* stage = ui_.stage;
    const double windowWidth = screen.width() * TwipsPerPixel / scale;
    const double windowHeight = screen.height() * TwipsPerPixel / scale;
    stage->moveTwips(windowWidth / 2 - stage->twipsWidth() / 2, stage->twipsTop());
    stage->moveTwips(stage->twipsLeft(), windowHeight / 2 - stage->twipsHeight() / 2);
    mode_ = 1;
    // A borderless window maximised covers the whole screen, panels included.
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
    return screen;
}

QRect FullScreenSwitch::returnToWindow()
{
    QWidget* window = ui_.window;
    window->setWindowState(window->windowState() & ~(Qt::WindowFullScreen | Qt::WindowMaximized));
    window->hide();
    window->resize(twipsToPixels(WindowSizes::ReturnWidth), window->height());
    window->resize(window->width(), twipsToPixels(WindowSizes::ReturnHeight));
    StageScaling::apply(window, 1);
    ui_.stage->moveTwips(0, ui_.stage->twipsTop());
    ui_.stage->moveTwips(0, 0);
    QRect intended(0, 0, twipsToPixels(WindowSizes::ReturnWidth), twipsToPixels(WindowSizes::ReturnHeight));
    intended.moveTopLeft(centredOnWorkArea(*window->screen(), intended.size()));
    window->move(intended.left(), window->y());
    window->move(intended.left(), intended.top());
    mode_ = 0;
    return intended;
}
