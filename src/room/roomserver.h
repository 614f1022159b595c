#pragma once
// The room's server as the room sees it, on the room's own thread: the page over HTTP and the
// phones' WebSockets on one port, served by a thread of their own (PhoneServer), so nothing a
// phone or a page sends can hold up the window or the room's clock. Only typed messages come
// over, each with the moment its frame arrived (RoomClock's time), through a bounded inbox;
// drain() hands them on. It listens from listen() until shutDown(); after that it goes by itself
// once its thread has said goodbye to every phone.
#include "phonemessage.h"
#include <QObject>
#include <memory>

class PhoneInbox;
class PhoneServer;
class QThread;
class RoomClock;
class RoomPicture;

class RoomServer : public QObject {
    Q_OBJECT
public:
    explicit RoomServer(std::shared_ptr<RoomClock> clock, QObject* parent = nullptr);
    ~RoomServer() override;

    // Listens on `firstPort` or the next free one of `tries`; false when none is free.
    bool listen(int firstPort, int tries);
    int port() const { return port_; }
    // Closes the port at once and says `farewell` to every phone; this object deletes itself
    // when the server's thread has ended.
    void shutDown(const QByteArray& farewell);

    void send(int connection, const QByteArray& json);
    // Sends and then closes the connection (a removed player, a seat taken elsewhere).
    void sendAndDrop(int connection, const QByteArray& json);

    // Hands on every message and connection gone that has come in, in the order they came.
    void drain();

    // The running round's picture the phones may fetch; served on the server's thread.
    RoomPicture& picture() { return *picture_; }

signals:
    // `roundTripMs`: the phone's usual round trip when it sent this, -1 while none was measured.
    void received(int connection, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs);
    void disconnected(int connection);

private:
    void startThread();

    std::shared_ptr<RoomClock> clock_;
    std::shared_ptr<PhoneInbox> inbox_;
    std::shared_ptr<RoomPicture> picture_;
    QThread* thread_ = nullptr;
    PhoneServer* server_ = nullptr; // lives on thread_
    int port_ = 0;
    bool shutDown_ = false;
};
