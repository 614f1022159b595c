/*
 * Builds the complete bytes of the room's HTTP answers. `to` refuses a wrong method first, then a
 * body, then looks for the path among the fixed pages and after them in the picture, and ends in
 * 404. Each outcome goes through answer, which puts status line, headers and body together. The
 * page table and the contents read for it are built at first use and then shared. Nothing is sent
 * or closed here: the caller writes the bytes and acts on `close`.
 */
#include "pageanswers.h"
#include <QFile>

namespace {

// refusal also uses this text as its body, so a status added there needs its own case or the phone
// reads "Error".
const char* reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    default: return "Error";
    }
}

// The page's files, read from the resources once.
const QByteArray& contentOf(std::size_t index)
{
    // Entry i belongs to pages()[i], and `to` uses one index for both. A resource that does not
    // open leaves its entry empty.
    static const std::array<QByteArray, 4> contents = [] {
        std::array<QByteArray, 4> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            QFile file(QString::fromLatin1(PageAnswers::pages()[i].resource));
            if (file.open(QIODevice::ReadOnly))
                all[i] = file.readAll();
        }
        return all;
    }();
    return contents[index];
}

// Content-Length gives the size of `body` even when `withBody` is false, as HEAD and the
// separately sent picture need. `extra` must end each of its lines with \r\n, because the next
// header or the blank line follows directly.
QByteArray answer(int status, const QByteArray& socketHost, const QByteArray& contentType, const QByteArray& body,
                  bool withBody, bool close, const QByteArray& extra = QByteArray())
{
    QByteArray a = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status) + "\r\n";
    a += "Content-Type: " + contentType + "\r\n";
    a += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    a += PageAnswers::commonHeaders(socketHost) + extra;
    if (close)
        a += "Connection: close\r\n";
    a += "\r\n";
    if (withBody)
        a += body;
    return a;
}

constexpr char PlainText[] = "text/plain; charset=utf-8";

} // namespace

const std::array<PageAnswers::Page, 4>& PageAnswers::pages()
{
    static const std::array<Page, 4> table = {{
        {"/", ":/room/web/index.html", "text/html; charset=utf-8"},
        {"/index.html", ":/room/web/index.html", "text/html; charset=utf-8"},
        {"/kolibrix.js", ":/room/web/kolibrix.js", "text/javascript; charset=utf-8"},
        {"/kolibrix.css", ":/room/web/kolibrix.css", "text/css; charset=utf-8"},
    }};
    return table;
}

// Nothing but the page's own script, style and the room's own socket; no frame, no form sent
// anywhere. Without a host to name, the page may open no socket at all.
QByteArray PageAnswers::commonHeaders(const QByteArray& socketHost)
{
    const QByteArray connect = socketHost.isEmpty() ? QByteArray("'none'") : "ws://" + socketHost;
    return "Content-Security-Policy: default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
           "connect-src " + connect + "; form-action 'none'; frame-ancestors 'none'; base-uri 'none'\r\n"
           "X-Content-Type-Options: nosniff\r\n"
           "Referrer-Policy: no-referrer\r\n"
           "Cache-Control: no-store\r\n";
}

QByteArray PageAnswers::to(const HttpRequest& request, int roomPort, bool lastOnConnection, bool* close)
{
    // With no picture and no place for its bytes, a picture's path gets 404 like any unknown one.
    return to(request, roomPort, lastOnConnection, close, nullptr, nullptr);
}

QByteArray PageAnswers::to(const HttpRequest& request, int roomPort, bool lastOnConnection, bool* close,
                           const RoomPicture* picture, QByteArray* body)
{
    const QByteArray host = request.host.isEmpty() || request.host.endsWith(']') || !request.host.contains(':')
                                ? (request.host.isEmpty() ? QByteArray() : request.host + ':' + QByteArray::number(roomPort))
                                : request.host;
    const bool head = request.method == "HEAD";
    if (request.method != "GET" && !head) {
        *close = true; // what follows may be its body
        return answer(405, host, PlainText, "Nur GET und HEAD.", true, true, "Allow: GET, HEAD\r\n");
    }
    // The body is never read, so on an open connection its bytes would be taken for the next
    // request.
    if (request.hasBody) {
        *close = true;
        return answer(413, host, PlainText, "Ohne Inhalt, bitte.", !head, true);
    }
    *close = request.wantsClose || lastOnConnection;
    // parse has already cut off the query, so "/?a=1" still finds "/".
    for (std::size_t i = 0; i < pages().size(); ++i)
        if (request.path == pages()[i].path)
            return answer(200, host, pages()[i].contentType, contentOf(i), !head, *close);
    if (const auto served = picture && body ? picture->find(request.path) : std::nullopt) {
        // The head says the whole length; the bytes follow as the phone takes them.
        const QByteArray whole = answer(200, host, served->contentType, served->bytes, false, *close);
        // For HEAD `body` stays untouched, and PhoneConnection::answer, finding it empty, sends
        // the head alone.
        if (!head)
            *body = served->bytes;
        return whole;
    }
    return answer(404, host, PlainText, "Nicht gefunden.", !head, *close);
}

QByteArray PageAnswers::refusal(int status)
{
    // No host is known here, so the policy allows no socket. The answer announces the close, which
    // the caller carries out.
    return answer(status, QByteArray(), PlainText, reasonOf(status), true, true);
}
