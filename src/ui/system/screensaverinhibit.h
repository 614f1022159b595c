#pragma once
// Keeps the screen saver away while a game is under way, by asking the desktop over the session
// bus: first the screen-saver services (freedesktop, Xfce, MATE), then the desktop portal. The
// first that grants it holds the inhibit until it is released; the bus also ends it with the
// program. Without a bus, or when nobody grants it, nothing happens. No call waits long. The
// session bus is looked for at the first game, not at start-up: reaching it (or starting one,
// where the desktop has none) would hold up the window's first frame.
#include "services.h"
#include <QDBusConnection>
#include <QDBusMessage>
#include <optional>

class ScreenSaverInhibit : public ScreenSaverFlag {
public:
    static constexpr int CallTimeoutMs = 500;

    ScreenSaverInhibit() = default; // on the session bus
    explicit ScreenSaverInhibit(const QDBusConnection& bus);

    void setScreenSaverRunning(bool on) override;

private:
    std::optional<QDBusMessage> inhibitThroughScreenSaver(const QString& service, const QString& path) const;
    std::optional<QDBusMessage> inhibitThroughPortal() const;

    std::optional<QDBusConnection> bus_;
    // The call that gives the inhibit back, while the game holds one.
    std::optional<QDBusMessage> release_;
};
