#pragma once
// A text as a QR code (libqrencode), painted afresh at the element's size and the screen's pixel
// ratio: every module is a whole number of device pixels, so the code stays sharp at every scale,
// black on white with a quiet zone of four modules round it.
#include "element.h"
#include <vector>

class QrCode : public Element {
    Q_OBJECT
public:
    static constexpr int QuietZone = 4; // modules of white round the code

    explicit QrCode(QWidget* parent);

    void setText(const QString& text);
    QString text() const { return text_; }
    // Modules per side, without the quiet zone; 0 when there is no code.
    int modules() const { return side_; }
    // Whether the module at column x, row y is dark.
    bool dark(int x, int y) const { return dark_[std::size_t(y * side_ + x)]; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString text_;
    int side_ = 0;
    std::vector<bool> dark_;
};
