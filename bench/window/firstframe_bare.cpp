// A bare Qt program for comparison: one window with 150 labels, up to its first painted frame.
#include "firstframe.h"
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(631, 457);
    for (int i = 0; i < 150; ++i) {
        auto* label = new QLabel(QStringLiteral("Label %1").arg(i), &window);
        label->setGeometry((i % 10) * 62, (i / 10) * 30, 60, 28);
    }
    FirstFrame probe(&window);
    window.show();
    return app.exec();
}
