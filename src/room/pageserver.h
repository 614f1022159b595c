#pragma once
// The HTTP side of the room: the phone's page, its script and its style from the program's
// resources, and nothing else (404 for every other path, no file of the disk ever). Every
// answer carries a content security policy that allows nothing but the page itself.
// WebSocket upgrades are handed on by Qt (newWebSocketConnection).
#include <QAbstractHttpServer>

class PageServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using QAbstractHttpServer::QAbstractHttpServer;

    // The page's own paths and the resource each serves.
    struct Page {
        const char* path;
        const char* resource;
        const char* contentType;
    };
    static const std::array<Page, 4>& pages();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;
};
