/*
 * Finds the address put into the room's link by walking the network interfaces once: the first
 * private IPv4 address ends the search, any other is only remembered.
 */
#include "lanaddress.h"
#include <QNetworkInterface>

namespace LanAddress {
namespace {
bool isPrivate(const QHostAddress& a)
{
    return a.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
        || a.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
        || a.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
}
} // namespace

QString ipv4()
{
    // The first address that is not private, used when the whole walk finds no private one.
    QString other;
    for (const QNetworkInterface& nif : QNetworkInterface::allInterfaces()) {
        const auto flags = nif.flags();
        // An interface can be up without running, for example with its cable unplugged.
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning)
            || flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : nif.addressEntries()) {
            const QHostAddress a = entry.ip();
            if (a.protocol() != QAbstractSocket::IPv4Protocol || a.isLoopback())
                continue;
            if (isPrivate(a))
                return a.toString();
            if (other.isEmpty())
                other = a.toString();
        }
    }
    return other.isEmpty() ? QStringLiteral("127.0.0.1") : other;
}

} // namespace LanAddress
