#pragma once
// F8 switches between window and full screen, from every screen and with any modifier held. The
// window sees every key before the element that has the focus.
#include "elements.h"
#include <QObject>
#include <QRect>

class FullScreenSwitch : public QObject {
    Q_OBJECT
public:
    explicit FullScreenSwitch(Elements& ui);
    // Start-up switches key preview on.
    void switchKeyPreviewOn();
    // Switches between window and full screen. The window is shown in its new mode when this
    // returns; what the window system answers is checked once the event loop has passed it on.
    void toggle();
    int mode() const { return mode_; } // 0 window, 1 full screen

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each returns the geometry the window is meant to have in its new mode.
    QRect enterFullScreen();
    QRect returnToWindow();
    void keepGeometry(int mode, const QRect& intended);

    Elements& ui_;
    int mode_ = 0;
    bool framePending_ = false; // from a switch to its first frame
};
