#pragma once
// A slow network on loopback: a TCP relay that holds each direction's bytes for a fixed time
// before passing them on, so a phone behind it is that far from the room each way. Its own
// timers only, precise ones; it runs on the thread that makes it.
#include <QElapsedTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <deque>
#include <memory>
#include <vector>

class DelayedPipe : public QObject {
public:
    DelayedPipe(QTcpSocket* from, QTcpSocket* to, int delayMs, QObject* parent)
        : QObject(parent), from_(from), to_(to), delayMs_(delayMs)
    {
        clock_.start();
        timer_.setSingleShot(true);
        timer_.setTimerType(Qt::PreciseTimer);
        connect(&timer_, &QTimer::timeout, this, &DelayedPipe::release);
        connect(from_, &QTcpSocket::readyRead, this, &DelayedPipe::take);
        connect(from_, &QTcpSocket::disconnected, this, [this] {
            take();
            held_.push_back({clock_.elapsed() + delayMs_, QByteArray(), true});
            schedule();
        });
        connect(to_, &QTcpSocket::connected, this, &DelayedPipe::release);
    }

private:
    struct Held {
        qint64 dueMs;
        QByteArray bytes;
        bool closes = false;
    };
    void take()
    {
        if (!from_->isOpen())
            return;
        const QByteArray bytes = from_->readAll();
        if (bytes.isEmpty())
            return;
        held_.push_back({clock_.elapsed() + delayMs_, bytes});
        schedule();
    }
    void schedule()
    {
        if (!held_.empty() && !timer_.isActive())
            timer_.start(int(std::max<qint64>(0, held_.front().dueMs - clock_.elapsed())));
    }
    void release()
    {
        if (to_->state() != QAbstractSocket::ConnectedState)
            return; // once it is connected
        while (!held_.empty() && held_.front().dueMs <= clock_.elapsed()) {
            if (held_.front().closes)
                to_->disconnectFromHost();
            else
                to_->write(held_.front().bytes);
            held_.pop_front();
        }
        schedule();
    }

    QTcpSocket* from_;
    QTcpSocket* to_;
    const int delayMs_;
    QElapsedTimer clock_;
    QTimer timer_;
    std::deque<Held> held_;
};

class DelayProxy : public QTcpServer {
public:
    // Listens on a free loopback port and relays each connection to `targetPort`.
    DelayProxy(int targetPort, int delayMs) : targetPort_(targetPort), delayMs_(delayMs)
    {
        listen(QHostAddress::LocalHost, 0);
    }
    int port() const { return int(serverPort()); }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto* phone = new QTcpSocket(this);
        phone->setSocketDescriptor(descriptor);
        auto* room = new QTcpSocket(this);
        room->connectToHost(QHostAddress::LocalHost, quint16(targetPort_));
        new DelayedPipe(phone, room, delayMs_, this);
        new DelayedPipe(room, phone, delayMs_, this);
    }

private:
    const int targetPort_;
    const int delayMs_;
};
