#pragma once
// The room's listening socket: it lets a connection in only while its address has tokens left,
// so a flood of connections from one address is slowed down before any byte of it is read.
#include "tokenbucket.h"
#include <QTcpServer>

class GuardedTcpServer : public QTcpServer {
    Q_OBJECT
public:
    GuardedTcpServer(int burst, double perSecond, QObject* parent = nullptr)
        : QTcpServer(parent), buckets_(burst, perSecond)
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    TokenBuckets buckets_;
};
