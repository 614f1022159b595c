// The game's window ending through its farewell, in a process of its own, so that a test can see
// what happens after the end. It tells on its output: "ende" when "Ende" has been clicked, "shown"
// whenever the window is shown after that, "returned" if the event loop ever returns.
// With the argument "f8", the farewell's tick falls due while F8 switches to full screen.
#include "farewell.h"
#include "testwindow.h"
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <cstring>

namespace {

void tell(const char* what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

class ShowWatch : public QObject {
public:
    bool afterEnde = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (afterEnde && event->type() == QEvent::Show)
            tell("shown");
        return false;
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool duringF8 = argc > 1 && std::strcmp(argv[1], "f8") == 0;
    TestWindow w;
    w.ui.screens->close(Screen::Intro); // the intro is over
    ShowWatch watch;
    w.window->installEventFilter(&watch);

    QTimer::singleShot(0, [&] {
        if (!clickLikePlayer(w.ui.welcome.endButton))
            std::_Exit(5);
        tell("ende");
        watch.afterEnde = true;
        if (duringF8) {
            w.ui.timers.farewell->stop(); // its tick comes from here instead, in the middle of the switch
            QTimer::singleShot(0, [&w] { w.window->farewell().FarewellTick(); });
            QTest::keyClick(w.window.get(), Qt::Key_F8);
        }
    });
    const int status = QApplication::exec();
    tell("returned");
    return status == 0 ? 3 : 4;
}
