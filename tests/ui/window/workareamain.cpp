// main() of the work-area tests. They run under an X server of 1280 x 1024 pixels (xvfb-run),
// whose desktop first gets a panel 64 pixels high along the bottom of the screen, announced as a
// desktop announces it: the work area in the root window's _NET_WORKAREA.
#include <QApplication>
#include <gtest/gtest.h>
// Last: Xlib defines names such as None and Bool as macros.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {
void setWindows(Display* display, Window on, const char* property, Window value)
{
    XChangeProperty(display, on, XInternAtom(display, property, False), XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&value), 1);
}

// Says what a window manager says: that it is there (a check window that names itself), that it
// keeps a work area, and which one.
bool announcePanel()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window root = DefaultRootWindow(display);
    const Window check = XCreateSimpleWindow(display, root, 0, 0, 1, 1, 0, 0, 0);
    setWindows(display, root, "_NET_SUPPORTING_WM_CHECK", check);
    setWindows(display, check, "_NET_SUPPORTING_WM_CHECK", check);
    const Atom workAreaAtom = XInternAtom(display, "_NET_WORKAREA", False);
    XChangeProperty(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&workAreaAtom), 1);
    constexpr long PanelHeight = 64;
    const long workArea[4] = {0, 0, DisplayWidth(display, DefaultScreen(display)),
                              DisplayHeight(display, DefaultScreen(display)) - PanelHeight};
    XChangeProperty(display, root, workAreaAtom, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(workArea), 4);
    XSetCloseDownMode(display, RetainPermanent); // the check window outlives this connection
    XCloseDisplay(display);
    return true;
}
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!announcePanel()) {
        std::fprintf(stderr, "no X server: run under xvfb-run\n");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
