/*
 * Asks the screen-saver services in turn, then the portal, with blocking calls on the bus. Either
 * way of asking hands back a ready-made message that undoes the grant, so letting go needs no
 * knowledge of who granted it. That stored message is also the state: while it is set, another
 * "on" does nothing, and "off" sends and clears it.
 */
#include "screensaverinhibit.h"
#include <QDBusObjectPath>
#include <QVariantMap>

namespace {
const QString AppName = QStringLiteral("Kolibrix");
const QString Reason = QStringLiteral("Ein Quiz läuft");

// The screen-saver services that know Inhibit(application, reason) -> cookie and UnInhibit(cookie),
// in the order they are asked. Each one's interface bears its service name.
struct ScreenSaverService {
    const char* service;
    const char* path;
};
constexpr ScreenSaverService ScreenSaverServices[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.xfce.ScreenSaver", "/org/xfce/ScreenSaver"},
    {"org.mate.ScreenSaver", "/org/mate/ScreenSaver"},
};

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString PortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString PortalRequest = QStringLiteral("org.freedesktop.portal.Request");
constexpr quint32 PortalInhibitIdle = 8;
}

ScreenSaverInhibit::ScreenSaverInhibit(const QDBusConnection& bus)
    : bus_(bus)
{
}

void ScreenSaverInhibit::setScreenSaverRunning(bool on)
{
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    // A bus that could not be reached stays in bus_, so later calls end here too without looking
    // for it again.
    if (!bus_->isConnected())
        return;
    if (on && !release_) {
        // If nobody replies, one "on" blocks for up to 4 x 500 ms = 2 s: three services and the
        // portal.
        for (const ScreenSaverService& candidate : ScreenSaverServices) {
            release_ = inhibitThroughScreenSaver(QLatin1String(candidate.service), QLatin1String(candidate.path));
            if (release_)
                return;
        }
        release_ = inhibitThroughPortal();
    } else if (!on && release_) {
        // The reply is not looked at: the inhibit counts as given back even when the call fails,
        // and the next "on" asks afresh.
        bus_->call(*release_, QDBus::Block, CallTimeoutMs);
        release_.reset();
    }
}

std::optional<QDBusMessage> ScreenSaverInhibit::inhibitThroughScreenSaver(const QString& service,
                                                                          const QString& path) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Inhibit"));
    call << AppName << Reason;
    const QDBusMessage reply = bus_->call(call, QDBus::Block, CallTimeoutMs);
    // An error or a timeout is no ReplyMessage, so the caller goes on to the next candidate.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    const quint32 cookie = reply.arguments().constFirst().toUInt();
    QDBusMessage release = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("UnInhibit"));
    release << cookie;
    return release;
}

std::optional<QDBusMessage> ScreenSaverInhibit::inhibitThroughPortal() const
{
    QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, PortalInhibit, QStringLiteral("Inhibit"));
    const QString noParentWindow;
    // The C++ types set the D-Bus signature, here "sua{sv}"; the flag has to stay a quint32.
    call << noParentWindow << PortalInhibitIdle << QVariantMap{{QStringLiteral("reason"), Reason}};
    const QDBusMessage reply = bus_->call(call, QDBus::Block, CallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() != 1)
        return std::nullopt;
    // The portal holds the inhibit as a request object; closing that object ends it.
    const QDBusObjectPath request = reply.arguments().constFirst().value<QDBusObjectPath>();
    // A reply of another type also gives an empty path, and without an object to close it counts
    // as not granted.
    if (request.path().isEmpty())
        return std::nullopt;
    return QDBusMessage::createMethodCall(PortalService, request.path(), PortalRequest, QStringLiteral("Close"));
}
