#include "qrcode.h"
#include <QPaintEngine>
#include <QPainter>
#include <qrencode.h>
#include <cmath>

QrCode::QrCode(QWidget* parent) : Element(parent) {}

void QrCode::setText(const QString& text)
{
    text_ = text;
    side_ = 0;
    dark_.clear();
    const QByteArray bytes = text.toUtf8();
    // Medium error correction: a projected code still reads with a little glare on it.
    if (QRcode* code = bytes.isEmpty() ? nullptr : QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M)) {
        side_ = code->width;
        dark_.resize(std::size_t(side_ * side_));
        for (int i = 0; i < side_ * side_; ++i)
            dark_[std::size_t(i)] = code->data[i] & 1;
        QRcode_free(code);
    }
    update();
}

void QrCode::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The device painted on: the screen's backing store, or an image the widget is rendered into.
    const QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
    const qreal ratio = device ? device->devicePixelRatioF() : devicePixelRatioF();
    const int devicePixels = int(std::floor(std::min(width(), height()) * ratio));
    p.fillRect(rect(), Qt::white);
    if (side_ == 0)
        return;
    // Whole device pixels a module, centred; the rest of the square is quiet zone.
    const int total = side_ + 2 * QuietZone;
    const int module = std::max(1, devicePixels / total);
    const int origin = (devicePixels - module * side_) / 2;
    p.scale(1 / ratio, 1 / ratio);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int offsetX = int(std::floor((width() * ratio - devicePixels) / 2)) + origin;
    const int offsetY = int(std::floor((height() * ratio - devicePixels) / 2)) + origin;
    for (int y = 0; y < side_; ++y)
        for (int x = 0; x < side_; ++x)
            if (dark(x, y))
                p.fillRect(QRect(offsetX + x * module, offsetY + y * module, module, module), Qt::black);
}
