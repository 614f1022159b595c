/*
 * Reads a request's head into an HttpRequest, or gives nothing when a part of it is malformed.
 * parse cuts the head into lines and checks their form, and takeHeader keeps the few headers the
 * room uses. What depends on several headers, or on one being absent, is decided after the loop,
 * since headers may come in any order.
 */
#include "httprequest.h"
#include <QList>
#include <cctype>
#include <utility>

namespace {

// Narrower than HTTP's own token: a method or header name with any other character makes parse
// refuse the whole request.
bool isToken(const QByteArray& s)
{
    if (s.isEmpty())
        return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}

bool isPort(const QByteArray& s)
{
    bool ok = false;
    const int port = s.toInt(&ok);
    // toInt alone would accept "+80" and "000080"; the sign and length checks keep such spellings
    // out.
    return ok && s.size() <= 5 && port > 0 && port <= 65535 && !s.startsWith('+') && !s.startsWith('-');
}

// `word` must be given in lower case, as only the list's parts are lowered.
bool hasWord(const QByteArray& list, const QByteArray& word)
{
    for (const QByteArray& part : list.split(','))
        if (part.trimmed().toLower() == word)
            return true;
    return false;
}

// Expects `name` in lower case. A Content-Length other than exactly "0" counts as a body, and a
// later "0" does not take that back.
void takeHeader(HttpRequest& r, const QByteArray& name, const QByteArray& value, bool& webSocket)
{
    if (name == "host")
        r.host = value.toLower();
    else if (name == "origin")
        r.origin = value;
    else if (name == "content-length")
        r.hasBody = r.hasBody || value != "0";
    else if (name == "transfer-encoding")
        r.hasBody = true;
    else if (name == "connection") {
        r.wantsClose = r.wantsClose || hasWord(value, "close");
        r.upgrade = r.upgrade || hasWord(value, "upgrade");
    } else if (name == "upgrade")
        webSocket = webSocket || hasWord(value, "websocket");
    else if (name == "sec-websocket-key")
        r.webSocketKey = value;
    else if (name == "sec-websocket-version")
        r.webSocketVersion13 = value == "13";
}

} // namespace

bool HttpRequest::isHost(const QByteArray& host)
{
    QByteArray name = host;
    if (host.startsWith('[')) {
        const qsizetype close = host.indexOf(']');
        // Catches both a missing bracket (-1) and the empty "[]" (1).
        if (close < 2)
            return false;
        for (char c : host.mid(1, close - 1))
            if (!(std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.'))
                return false;
        const QByteArray rest = host.mid(close + 1);
        return rest.isEmpty() || (rest.startsWith(':') && isPort(rest.mid(1)));
    }
    // Splits at the first colon, so an IPv6 address without brackets fails: "fe80::1" leaves ":1"
    // as its port.
    if (const qsizetype colon = host.indexOf(':'); colon != -1) {
        if (!isPort(host.mid(colon + 1)))
            return false;
        name = host.left(colon);
    }
    if (name.isEmpty() || name.size() > 253)
        return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.'))
            return false;
    return true;
}

std::optional<HttpRequest> HttpRequest::parse(const QByteArray& head)
{
    if (!head.endsWith("\r\n\r\n"))
        return std::nullopt;
    // Dropping the last two bytes leaves one line end after the last header, so the split yields
    // an empty last piece, which is removed next.
    QList<QByteArray> lines = head.left(head.size() - 2).split('\n'); // each line with its \r
    lines.removeLast();
    const QList<QByteArray> first = lines.value(0).chopped(lines.value(0).endsWith('\r') ? 1 : 0).split(' ');
    if (first.size() != 3 || !isToken(first[0]) || !first[1].startsWith('/')
        || (first[2] != "HTTP/1.1" && first[2] != "HTTP/1.0"))
        return std::nullopt;
    HttpRequest r;
    r.method = first[0];
    const qsizetype query = first[1].indexOf('?');
    r.path = query == -1 ? first[1] : first[1].left(query);
    r.http10 = first[2] == "HTTP/1.0";
    // Set before the headers are read; takeHeader can only turn it on, so an HTTP/1.0 connection
    // closes whatever its Connection header says.
    r.wantsClose = r.http10;
    bool webSocket = false;
    bool seenHost = false;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray& line = lines[i];
        if (!line.endsWith('\r'))
            return std::nullopt;
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon).toLower();
        // A colon at -1 (none) or 0 (no name) is refused, and so is a name with a space before its
        // colon.
        if (colon < 1 || !isToken(name))
            return std::nullopt;
        if (name == "host" && std::exchange(seenHost, true))
            return std::nullopt; // two hosts: which one is the page's?
        takeHeader(r, name, line.mid(colon + 1).chopped(1).trimmed(), webSocket);
    }
    if (!r.host.isEmpty() && !isHost(r.host))
        return std::nullopt;
    if (!r.http10 && r.host.isEmpty())
        return std::nullopt;
    // Until here `upgrade` only says that Connection named it; the Upgrade header must name
    // websocket as well.
    r.upgrade = r.upgrade && webSocket;
    return r;
}
