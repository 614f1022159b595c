#pragma once
// The room's server: the page over HTTP and the phones' WebSockets on the same port. It hands
// on only typed messages (PhoneMessage::parse is the one door), refuses the rest with a reason,
// drops a flood of messages from one address, and does little per message so the window's
// clock keeps ticking. It listens from listen() until it is destroyed or closed.
#include "phonemessage.h"
#include "roomlimits.h"
#include "tokenbucket.h"
#include <QHash>
#include <QObject>
#include <QPointer>

class GuardedTcpServer;
class PageServer;
class QWebSocket;

class RoomServer : public QObject {
    Q_OBJECT
public:
    explicit RoomServer(const RoomLimits& limits, QObject* parent = nullptr);
    ~RoomServer() override;

    // Listens on `firstPort` or the next free one of `tries`; false when none is free.
    bool listen(int firstPort, int tries);
    int port() const { return port_; }
    // Sends every phone "closed", closes the port at once and every connection after it.
    void shutDown(const QByteArray& farewell);

    void send(int connection, const QByteArray& json);
    // Sends and then closes the connection (a removed player).
    void sendAndDrop(int connection, const QByteArray& json);

signals:
    void received(int connection, const PhoneMessage& message);
    void disconnected(int connection);

private:
    void takeWebSocket();
    void textReceived(int connection, const QString& text);
    void socketGone(int connection);

    RoomLimits limits_;
    PageServer* pages_ = nullptr;
    GuardedTcpServer* tcp_ = nullptr;
    TokenBuckets messageBuckets_;
    QHash<int, QPointer<QWebSocket>> sockets_;
    int lastConnection_ = 0;
    int port_ = 0;
};
