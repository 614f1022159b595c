#pragma once
// A phone that acts on what its screen shows, at moments of its own: it joins, and each round it
// says "shown" when it likes (the moment the question arrives, later, twice or never) and taps
// the right answer a fixed time after the question arrived; it answers the room's pings at once
// or holds its pongs back. Its own bytes on a
// QTcpSocket, as a browser's, so nothing between the wire and its timers adds to its delay.
#include "rawphone.h"
#include <QJsonArray>
#include <QTimer>
#include <functional>

class ScreenPhone : public QObject {
public:
    struct Habits {
        int answerAfterMs = 1500; // from the question reaching the phone to its tap
        int pongHeldMs = 0;       // a phone that pretends a slower network
        int shownAfterMs = 0;     // from the question's arrival to "shown"; -1: never
        int shownAgainAfterMs = -1; // a second "shown"; -1: none
    };

    ScreenPhone(int port, Habits habits) : habits_(habits)
    {
        connect(&socket_, &QTcpSocket::readyRead, this, &ScreenPhone::read);
        connect(&socket_, &QTcpSocket::connected, this, [this, port] {
            socket_.write("GET /ws HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
                          + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                            "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
        });
        socket_.connectToHost(QHostAddress::LocalHost, quint16(port));
    }
    bool upgraded() const { return upgraded_; }
    void sendText(QJsonObject m)
    {
        m.insert("v", 1);
        socket_.write(RawPhone::frame(0x1, QJsonDocument(m).toJson(QJsonDocument::Compact)));
    }
    void join(const QString& code, const QString& name) { sendText({{"type", "join"}, {"code", code}, {"name", name}}); }
    void setHabits(Habits habits) { habits_ = habits; }
    // Joins as soon as its socket is open.
    void joinWhenOpen(const QString& code, const QString& name)
    {
        joinCode_ = code;
        joinName_ = name;
    }

    QString token;
    std::function<void()> answerSent; // told right after each answer is written, when set
    int taken = 0; // answers the room took
    int pings = 0; // pings the room sent

private:
    void read()
    {
        buffer_ += socket_.readAll();
        if (!upgraded_) {
            const qsizetype end = buffer_.indexOf("\r\n\r\n");
            if (end == -1)
                return;
            upgraded_ = buffer_.startsWith("HTTP/1.1 101");
            buffer_.remove(0, end + 4);
            if (upgraded_ && !joinName_.isEmpty())
                join(joinCode_, joinName_);
        }
        while (buffer_.size() >= 2) {
            const int opcode = quint8(buffer_[0]) & 0x0F;
            qsizetype at = 2;
            qsizetype length = quint8(buffer_[1]) & 0x7F;
            if (length == 126) {
                if (buffer_.size() < 4)
                    return;
                length = qFromBigEndian<quint16>(buffer_.constData() + 2);
                at = 4;
            }
            if (buffer_.size() < at + length)
                return;
            const QByteArray payload = buffer_.mid(at, length);
            buffer_.remove(0, at + length);
            take(opcode, payload);
        }
    }
    void take(int opcode, const QByteArray& payload)
    {
        if (opcode == 0x9) {
            ++pings;
            QTimer::singleShot(habits_.pongHeldMs, Qt::PreciseTimer, this,
                               [this, payload] { socket_.write(RawPhone::frame(0xA, payload)); });
            return;
        }
        if (opcode != 0x1)
            return;
        const QJsonObject m = QJsonDocument::fromJson(payload).object();
        const QString type = m.value("type").toString();
        if (type == "welcome")
            token = m.value("token").toString();
        else if (type == "taken")
            ++taken;
        else if (type == "round")
            onScreen(m);
    }
    void onScreen(const QJsonObject& round)
    {
        const int r = round.value("round").toInt();
        for (int after : {habits_.shownAfterMs, habits_.shownAgainAfterMs}) {
            if (after >= 0)
                QTimer::singleShot(after, Qt::PreciseTimer, this,
                                   [this, r] { sendText({{"type", "shown"}, {"token", token}, {"round", r}}); });
        }
        const QJsonArray answers = round.value("answers").toArray();
        int slot = 0;
        for (int s = 0; s < answers.size(); ++s)
            if (answers[s].toString().startsWith("Richtig"))
                slot = s;
        QTimer::singleShot(habits_.answerAfterMs, Qt::PreciseTimer, this, [this, r, slot] {
            sendText({{"type", "answer"}, {"token", token}, {"round", r}, {"slot", slot}});
            socket_.flush();
            if (answerSent)
                answerSent();
        });
    }

    Habits habits_;
    QTcpSocket socket_;
    QByteArray buffer_;
    bool upgraded_ = false;
    QString joinCode_, joinName_;
};
