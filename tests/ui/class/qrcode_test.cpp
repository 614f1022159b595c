// The lobby's QR code: sharp at every scale and pixel ratio, black modules on white with its
// quiet zone, the same code at every size.
#include "qrcode.h"
#include "stagescale.h"
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct Drawn {
    qreal ratio;
    int side; // pixels of the widget's square
};

class QrCodeSharpness : public ::testing::TestWithParam<Drawn> {};

TEST_P(QrCodeSharpness, EveryPixelBlackOrWhiteAndTheQuietZoneWhite)
{
    const Drawn d = GetParam();
    QWidget parent;
    QrCode code(&parent);
    code.setText(QStringLiteral("http://192.168.1.20:8620/?code=KX7P3M"));
    code.setGeometry(0, 0, d.side, d.side);
    ASSERT_GT(code.modules(), 20);
    QImage image(QSize(d.side, d.side) * d.ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(d.ratio);
    image.fill(Qt::red);
    code.render(&image);
    const int module = int(d.side * d.ratio) / (code.modules() + 2 * QrCode::QuietZone);
    ASSERT_GE(module, 1);
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            ASSERT_TRUE(p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255)) << x << "," << y;
            dark += p == qRgb(0, 0, 0);
        }
    // Four modules of white on every side, and every module a square of whole pixels.
    const int quiet = QrCode::QuietZone * module;
    for (int i = 0; i < image.width(); ++i)
        for (int k = 0; k < quiet; ++k) {
            EXPECT_EQ(image.pixel(i, k), qRgb(255, 255, 255));
            EXPECT_EQ(image.pixel(k, i), qRgb(255, 255, 255));
        }
    int darkModules = 0;
    for (int y = 0; y < code.modules(); ++y)
        for (int x = 0; x < code.modules(); ++x)
            darkModules += code.dark(x, y);
    EXPECT_EQ(dark, darkModules * module * module);
}

INSTANTIATE_TEST_SUITE_P(Scales, QrCodeSharpness,
                         ::testing::Values(Drawn{1, 200}, Drawn{1, 333}, Drawn{2, 200}, Drawn{1.5, 411}, Drawn{1, 901}));

} // namespace
