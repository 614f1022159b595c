#include "roomserver.h"
#include "guardedtcpserver.h"
#include "pageserver.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QWebSocket>
#include <csignal>

namespace {
// Qt closes a connection whose frame or message is larger still; the parser refuses anything
// over RoomLimits::MaxMessageBytes and keeps the connection.
constexpr qint64 MaxFrameBytes = 4096;

QByteArray refusal(const QString& reason)
{
    return QJsonDocument(QJsonObject{{"v", RoomLimits::ProtocolVersion}, {"type", "refused"}, {"reason", reason}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

RoomServer::RoomServer(const RoomLimits& limits, QObject* parent)
    : QObject(parent), limits_(limits), messageBuckets_(limits.messageBurst, limits.messagesPerSecond)
{
}

RoomServer::~RoomServer()
{
    if (tcp_)
        tcp_->close();
    const QList<QPointer<QWebSocket>> sockets = sockets_.values();
    for (const QPointer<QWebSocket>& s : sockets)
        if (s)
            s->abort();
}

bool RoomServer::listen(int firstPort, int tries)
{
    // A phone that vanishes mid-write must not end the game: Qt writes to its sockets with
    // write(), which raises SIGPIPE on a connection the other side has closed.
    std::signal(SIGPIPE, SIG_IGN);
    for (int port = firstPort; port < firstPort + tries && port <= 65535; ++port) {
        auto* tcp = new GuardedTcpServer(limits_.connectionBurst, limits_.connectionsPerSecond, this);
        if (!tcp->listen(QHostAddress::Any, quint16(port))) {
            delete tcp;
            continue;
        }
        tcp_ = tcp;
        port_ = port;
        pages_ = new PageServer(this);
        connect(pages_, &PageServer::newWebSocketConnection, this, &RoomServer::takeWebSocket);
        pages_->bind(tcp_);
        return true;
    }
    return false;
}

void RoomServer::shutDown(const QByteArray& farewell)
{
    if (tcp_)
        tcp_->close();
    // A write can find a connection gone and report it at once: the room hears no more of them.
    const QList<QPointer<QWebSocket>> sockets = sockets_.values();
    sockets_.clear();
    for (const QPointer<QWebSocket>& s : sockets) {
        if (s)
            s->disconnect(this);
        if (!s || s->state() != QAbstractSocket::ConnectedState)
            continue;
        s->sendTextMessage(QString::fromUtf8(farewell));
        s->flush();
        s->close(QWebSocketProtocol::CloseCodeGoingAway);
    }
}

void RoomServer::takeWebSocket()
{
    while (pages_->hasPendingWebSocketConnections()) {
        QWebSocket* socket = pages_->nextPendingWebSocketConnection().release();
        socket->setParent(this);
        // Only the page's own socket, from the page's own origin (or a client without one).
        const QUrl origin(socket->origin());
        if (socket->requestUrl().path() != QLatin1String("/ws")
            || (!socket->origin().isEmpty() && origin.port(80) != port_)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        socket->setMaxAllowedIncomingFrameSize(MaxFrameBytes);
        socket->setMaxAllowedIncomingMessageSize(MaxFrameBytes);
        const int connection = ++lastConnection_;
        sockets_.insert(connection, socket);
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, connection](const QString& text) { textReceived(connection, text); });
        connect(socket, &QWebSocket::binaryMessageReceived, this,
                [this, connection](const QByteArray&) { send(connection, refusal("unknown kind")); });
        // Queued: a send that finds the connection gone must not change the room under its caller.
        connect(socket, &QWebSocket::disconnected, this, [this, connection] { socketGone(connection); },
                Qt::QueuedConnection);
    }
}

void RoomServer::textReceived(int connection, const QString& text)
{
    QWebSocket* socket = sockets_.value(connection);
    if (!socket || !messageBuckets_.take(socket->peerAddress().toString()))
        return; // a flood: dropped unread
    const ParsedPhoneMessage parsed = PhoneMessage::parse(text.toUtf8());
    if (!parsed.message) {
        send(connection, refusal(parsed.refusal));
        return;
    }
    emit received(connection, *parsed.message);
}

void RoomServer::socketGone(int connection)
{
    if (QPointer<QWebSocket> socket = sockets_.take(connection))
        socket->deleteLater();
    emit disconnected(connection);
}

void RoomServer::send(int connection, const QByteArray& json)
{
    if (QWebSocket* socket = sockets_.value(connection))
        socket->sendTextMessage(QString::fromUtf8(json));
}

void RoomServer::sendAndDrop(int connection, const QByteArray& json)
{
    QWebSocket* socket = sockets_.take(connection);
    if (!socket)
        return;
    socket->sendTextMessage(QString::fromUtf8(json));
    socket->flush();
    socket->close(QWebSocketProtocol::CloseCodeNormal);
    socket->deleteLater();
}
