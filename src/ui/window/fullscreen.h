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
    void toggle();
    int mode() const { return mode_; } // 0 window, 1 full screen

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each returns the geometry the window is meant to have in its new mode.
    QRect enterFullScreen();
    QRect returnToWindow();

    Elements& ui_;
    int mode_ = 0;
};
