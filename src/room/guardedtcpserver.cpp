/*
 * Charges each new connection to its peer address and queues it for the server only if a token was
 * left.
 */
#include "guardedtcpserver.h"
#include <QTcpSocket>

void GuardedTcpServer::incomingConnection(qintptr descriptor)
{
    auto* socket = new QTcpSocket(this);
    // The descriptor comes first: the peer address is known only once it is set.
    if (!socket->setSocketDescriptor(descriptor)
        || !buckets_.take(socket->peerAddress().toString())) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    addPendingConnection(socket);
}
