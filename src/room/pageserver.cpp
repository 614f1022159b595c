/*
 * Answers the phone's HTTP requests from a fixed table of paths, with the same protective headers
 * on each reply. handleRequest() returns true when a request is settled; on false Qt calls
 * missingHandler(), which sends the 404. The upgrade to a WebSocket passes through without a reply
 * being written.
 */
#include "pageserver.h"
#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>

namespace {

// Nothing but the page's own script, style and socket; no frame, no form sent anywhere.
constexpr char Policy[] = "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
                          "connect-src 'self' ws: wss:; form-action 'none'; frame-ancestors 'none'; "
                          "base-uri 'none'";

// Content-Length gives the size of the body even for HEAD, which gets the same headers but no
// body.
void reply(QHttpServerResponder&& responder, const QHttpServerRequest& request,
           QHttpServerResponder::StatusCode status, const QByteArray& body, const QByteArray& contentType)
{
    responder.writeStatusLine(status);
    responder.writeHeader("Content-Type", contentType);
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    responder.writeHeader("Content-Security-Policy", Policy);
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    // The browser keeps no copy, so a phone loads the page afresh from the program that is running
    // now.
    responder.writeHeader("Cache-Control", "no-store");
    if (request.method() != QHttpServerRequest::Method::Head)
        responder.writeBody(body);
}

} // namespace

const std::array<PageServer::Page, 4>& PageServer::pages()
{
    // The request's path is only compared with the first column; the name of the file opened comes
    // from the second, so no path sent by a phone can pick a file.
    static const std::array<Page, 4> table = {{
        {"/", ":/room/web/index.html", "text/html; charset=utf-8"},
        {"/index.html", ":/room/web/index.html", "text/html; charset=utf-8"},
        {"/kolibrix.js", ":/room/web/kolibrix.js", "text/javascript; charset=utf-8"},
        {"/kolibrix.css", ":/room/web/kolibrix.css", "text/css; charset=utf-8"},
    }};
    return table;
}

bool PageServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    using Status = QHttpServerResponder::StatusCode;
    const auto method = request.method();
    // Comes before the path is looked at, so a POST to an unknown path gets 405, not 404.
    if (method != QHttpServerRequest::Method::Get && method != QHttpServerRequest::Method::Head) {
        reply(makeResponder(request, socket), request, Status::MethodNotAllowed, "", "text/plain; charset=utf-8");
        return true;
    }
    // Only the path counts: the query with the room's code is not part of it, so "/?code=..."
    // still matches "/".
    const QString path = request.url().path();
    // Qt 6.4 hands an upgrade over as a WebSocket only when it is handled here and nothing was
    // written: so the page's socket is taken silently, and an upgrade anywhere else is refused.
    if (request.value("upgrade").toLower() == "websocket")
        return path == QLatin1String("/ws");
    for (const Page& page : pages()) {
        if (path != QLatin1String(page.path))
            continue;
        QFile file(QString::fromLatin1(page.resource));
        // A resource that cannot be opened falls through to the 404 below.
        if (file.open(QIODevice::ReadOnly)) {
            reply(makeResponder(request, socket), request, Status::Ok, file.readAll(), page.contentType);
            return true;
        }
    }
    reply(makeResponder(request, socket), request, Status::NotFound, "Nicht gefunden.", "text/plain; charset=utf-8");
    return true;
}

// Reached, among others, by an upgrade request to a path other than /ws, for which handleRequest()
// wrote nothing.
void PageServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    reply(makeResponder(request, socket), request, QHttpServerResponder::StatusCode::NotFound, "Nicht gefunden.",
          "text/plain; charset=utf-8");
}
