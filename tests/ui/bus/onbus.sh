#!/bin/sh
# Runs a test on a virtual X server with a session bus of its own: the accessibility bus and its
# registry start on demand on that bus, as on a desktop, and go with it. Qt's accessibility
# bridge needs a real platform (not the offscreen one) and is switched on without a desktop
# setting.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
exec xvfb-run -a -s "-screen 0 1280x1024x24" dbus-run-session -- "$@"
