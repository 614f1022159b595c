#pragma once
// The HTTP side of the room: the phone's page, its script and its style from the program's
// resources, and nothing else (404 for every other path, no file of the disk ever). Every
// answer carries a content security policy that allows nothing but the page itself and the
// room's own socket, and "Cache-Control: no-store".
#include "httprequest.h"
#include "roompicture.h"
#include <QByteArray>
#include <array>

namespace PageAnswers {

// The page's own paths and the resource each serves.
struct Page {
    const char* path;
    const char* resource;
    const char* contentType;
};
const std::array<Page, 4>& pages();

// The answer to a request read whole: a page, 404, 405 for every method but GET and HEAD, 413
// for a request with a body. `close` is set when the connection must close after it.
QByteArray to(const HttpRequest& request, int roomPort, bool lastOnConnection, bool* close);
// The same, with the running round's picture under its own path: for it only the head is
// returned and the picture's bytes are handed to `body`, to be sent as the phone takes them.
QByteArray to(const HttpRequest& request, int roomPort, bool lastOnConnection, bool* close, const RoomPicture* picture,
              QByteArray* body);
// An answer without a request to answer (400, 403, 408, 431): the connection closes after it.
QByteArray refusal(int status);
// The headers every answer carries, without the status line; `host` names the room's socket.
QByteArray commonHeaders(const QByteArray& socketHost);

} // namespace PageAnswers
