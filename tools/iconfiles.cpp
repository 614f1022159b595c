// Writes the game's icon, as the window paints it, for the desktop's icon theme: one PNG for each
// size in the folder given on the command line (kolibrix-16.png ... kolibrix-512.png) and, when
// a second folder is given, kolibrix.svg there.
#include "artwindow.h"
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <cstdio>

namespace {
constexpr int Sizes[] = {16, 32, 48, 64, 128, 256, 512};

bool writePng(const QString& folder, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Art::paintIcon(painter, QSize(size, size));
    painter.end();
    return image.save(QStringLiteral("%1/kolibrix-%2.png").arg(folder).arg(size));
}

bool writeSvg(const QString& folder)
{
    constexpr int Size = 128;
    QSvgGenerator svg;
    svg.setFileName(folder + QStringLiteral("/kolibrix.svg"));
    svg.setSize(QSize(Size, Size));
    svg.setViewBox(QRect(0, 0, Size, Size));
    svg.setTitle(QStringLiteral("Kolibrix"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    Art::paintIcon(painter, QSize(Size, Size));
    return painter.end();
}
}

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen"); // a build machine need not have a display
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PNG-FOLDER [SVG-FOLDER]\n", argv[0]);
        return 2;
    }
    const QString pngFolder = QString::fromLocal8Bit(argv[1]);
    for (int size : Sizes)
        if (!writePng(pngFolder, size)) {
            std::fprintf(stderr, "cannot write the %d px icon into %s\n", size, argv[1]);
            return 1;
        }
    if (argc > 2 && !writeSvg(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot write the SVG icon into %s\n", argv[2]);
        return 1;
    }
    return 0;
}
