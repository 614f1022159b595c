/*
 * Accepts sockets, wraps each admitted one in a PhoneConnection and keeps it by id until it
 * reports itself gone. Parsed messages flow from the connection through received() into the inbox;
 * replies come in by id and are passed to the connection in the table. The table and the count for
 * each address change together, on admission and on departure. Shutting down stops admission
 * first, then says goodbye and deletes the server.
 */
#include "phoneserver.h"
#include "phoneconnection.h"
#include "phoneinbox.h"
#include "phonereplies.h"
#include "roomlimits.h"
#include "websocketframes.h"
#include <QTcpSocket>
#include <QTimer>

namespace {
constexpr int FarewellMs = 300; // then the connections still open are cut
}

PhoneServer::PhoneServer(std::shared_ptr<RoomClock> clock, std::shared_ptr<PhoneInbox> inbox,
                         std::shared_ptr<const RoomPicture> picture)
    : clock_(std::move(clock)), inbox_(std::move(inbox)),
      arrivals_(RoomLimits::ConnectionBurst, RoomLimits::ConnectionsPerSecond, RoomLimits::MaxAddresses)
{
    picture_ = std::move(picture);
    steady_.start();
}

// Stops at the highest port there is: from 65534 with five tries, only 65534 and 65535 are tried.
// The port found is kept for the connections made later.
int PhoneServer::listenOn(int firstPort, int tries)
{
    for (int port = firstPort; port < firstPort + tries && port <= 65535; ++port) {
        if (listen(QHostAddress::Any, quint16(port))) {
            port_ = port;
            return port;
        }
    }
    return 0;
}

// The arrival allowance is asked last, so a connection refused by the other limits does not reach
// it.
bool PhoneServer::admits(const QString& address)
{
    return !closing_ && connections_.size() < RoomLimits::MaxConnections
           && openFrom_.value(address) < RoomLimits::MaxConnectionsPerAddress
           && arrivals_.take(address, steady_.elapsed());
}

void PhoneServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket();
    const bool open = socket->setSocketDescriptor(descriptor);
    const QString address = socket->peerAddress().toString();
    if (!open || !admits(address)) {
        socket->abort();
        delete socket;
        return;
    }
    // Ids count up and are not handed out again when a connection goes, so a late reply to a gone
    // one finds no entry instead of another phone.
    const int id = ++lastConnection_;
    auto* connection = new PhoneConnection(socket, id, port_, clock_, this, picture_);
    connections_.insert(id, connection);
    openFrom_[address] += 1;
    connect(connection, &PhoneConnection::message, this, &PhoneServer::received);
    connect(connection, &PhoneConnection::gone, this,
            [this, address, connection](int gone) {
                // Connections that only fetched the page leave the table without a word to the
                // room; only phones are reported.
                const bool phone = connection->isPhone();
                connectionGone(gone, address);
                if (phone)
                    inbox_->put({gone, std::nullopt, 0});
            });
}

void PhoneServer::received(int connection, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs)
{
    // When the inbox is full the message is dropped, and the phone is told so.
    if (!inbox_->put({connection, message, arrivedMs, roundTripMs}))
        send(connection, PhoneReplies::refused(QStringLiteral("busy")));
}

void PhoneServer::connectionGone(int connection, const QString& address)
{
    connections_.remove(connection);
    // Removed at zero, so the table holds only addresses with open connections.
    if (--openFrom_[address] <= 0)
        openFrom_.remove(address);
    if (closing_ && connections_.isEmpty())
        deleteLater();
}

void PhoneServer::send(int connection, const QByteArray& json)
{
    if (PhoneConnection* c = connections_.value(connection))
        c->sendText(json);
}

void PhoneServer::sendAndDrop(int connection, const QByteArray& json, quint16 code)
{
    if (PhoneConnection* c = connections_.value(connection))
        c->close(json, code);
}

void PhoneServer::shutDown(const QByteArray& farewell)
{
    close();
    // Set before the goodbyes, so connectionGone can recognise the last departure even if it comes
    // during the loop.
    closing_ = true;
    // A connection may go at once, out of the table: the goodbyes go to a copy of it.
    const QList<PhoneConnection*> all = connections_.values();
    for (PhoneConnection* c : all)
        c->close(farewell, WebSocketFrames::GoingAway);
    // With no connection left, none will report itself gone later, so the deletion is asked for
    // here.
    if (connections_.isEmpty()) {
        deleteLater();
        return;
    }
    QTimer::singleShot(FarewellMs, this, [this] { deleteLater(); });
}
