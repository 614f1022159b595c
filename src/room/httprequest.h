#pragma once
// A request's line and headers as the room reads them: only what answering the page needs.
// The head is bounded before it gets here (RoomLimits::MaxHeaderBytes) and read whole; anything
// malformed is no request at all.
#include <QByteArray>
#include <optional>

struct HttpRequest {
    QByteArray method;  // as sent: "GET", "HEAD", "POST", ...
    QByteArray path;    // the target without its query
    QByteArray host;    // the Host header, lowercased: "192.168.1.20:8620", "[::1]:8620"
    QByteArray origin;  // empty when the request has none
    QByteArray webSocketKey; // Sec-WebSocket-Key of an upgrade
    bool http10 = false;
    bool wantsClose = false;
    bool hasBody = false;   // Content-Length above 0, or Transfer-Encoding
    bool upgrade = false;   // Upgrade: websocket with Connection: upgrade
    bool webSocketVersion13 = false;

    // The head: from the request line to the blank line that ends the headers, inclusive.
    static std::optional<HttpRequest> parse(const QByteArray& head);
    // A Host header's value as a host, optionally with a port: a name, an IPv4 address or an
    // IPv6 address in brackets; nothing else reaches an answer's headers.
    static bool isHost(const QByteArray& host);
};
