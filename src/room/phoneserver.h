#pragma once
// The room's server on its own thread: the listening socket and every connection. A connection
// comes in only while there is room for it in all and from its address, and while its address
// has new connections left (a flood of them is slowed down before any byte is read). Typed
// messages go to the room through the inbox; the room's replies come back through send().
#include "tokenbucket.h"
#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <memory>

class PhoneConnection;
class PhoneInbox;
class RoomClock;
class RoomPicture;
struct PhoneMessage;

class PhoneServer : public QTcpServer {
    Q_OBJECT
public:
    PhoneServer(std::shared_ptr<RoomClock> clock, std::shared_ptr<PhoneInbox> inbox,
                std::shared_ptr<const RoomPicture> picture = {});

    // Listens on `firstPort` or the next free one of `tries`; the port, or 0 when none is free.
    int listenOn(int firstPort, int tries);
    void send(int connection, const QByteArray& json);
    void sendAndDrop(int connection, const QByteArray& json, quint16 code);
    // Closes the port at once, says `farewell` to every phone and goes when they are gone (or
    // soon after, whatever they do).
    void shutDown(const QByteArray& farewell);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    bool admits(const QString& address);
    void received(int connection, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs);
    void connectionGone(int connection, const QString& address);

    std::shared_ptr<RoomClock> clock_;
    std::shared_ptr<const RoomPicture> picture_;
    std::shared_ptr<PhoneInbox> inbox_;
    QHash<int, PhoneConnection*> connections_;
    QHash<QString, int> openFrom_; // open connections of each address
    TokenBuckets arrivals_;
    QElapsedTimer steady_;
    int lastConnection_ = 0;
    int port_ = 0;
    bool closing_ = false;
};
