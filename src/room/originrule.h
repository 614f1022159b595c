#pragma once
// Whose page may open the room's socket: only the room's own. The Origin a browser sends must
// name exactly the host and port of the request's own Host header, with the http scheme (the
// room serves no https). "null" and every other origin are refused. A request without an Origin
// comes from no browser - a program that could send any Origin it likes - and is let in.
#include <QByteArray>

namespace OriginRule {
bool allows(const QByteArray& origin, const QByteArray& host);
}
