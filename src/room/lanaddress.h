#pragma once
// The computer's address in the local network, as a phone in the room reaches it.
#include <QString>

namespace LanAddress {
// The IPv4 address of an interface that is up and not loopback, a private one (10/8,
// 172.16/12, 192.168/16) first; "127.0.0.1" when there is none.
QString ipv4();
}
