#pragma once
// A phone at the level of its bytes: a QTcpSocket that may come from another loopback address
// (127.0.0.2, ...), sends what it is told, masked or not, and reads the room's frames as they
// come. For the room's limits and the attacks on it, where a QWebSocket is too polite.
#include <QByteArray>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTest>
#include <QtEndian>
#include <vector>

class RawPhone {
public:
    struct Frame {
        int opcode = 0;
        QByteArray payload;
    };

    explicit RawPhone(int port, const QString& from = QStringLiteral("127.0.0.1"))
    {
        socket.bind(QHostAddress(from));
        socket.connectToHost(QHostAddress(QStringLiteral("127.0.0.1")), quint16(port));
        (void)QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 3000);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    // Whether the room closed the connection within `ms`.
    bool closedWithin(int ms)
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }

    // The upgrade to the room's socket; the answer's status line ("HTTP/1.1 101 ...").
    QByteArray upgrade(const QByteArray& host, const QByteArray& origin = QByteArray())
    {
        QByteArray request = "GET /ws HTTP/1.1\r\nHost: " + host + "\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                             "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
        if (!origin.isEmpty())
            request += "Origin: " + origin + "\r\n";
        socket.write(request + "\r\n");
        (void)QTest::qWaitFor([this] { return buffer().contains("\r\n\r\n") || !connected(); }, 3000);
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        const QByteArray head = end == -1 ? buffer_ : buffer_.left(end);
        buffer_.remove(0, end == -1 ? buffer_.size() : end + 4);
        return head.left(head.indexOf("\r\n"));
    }
    bool upgradeHere(int port) { return upgrade("127.0.0.1:" + QByteArray::number(port)).startsWith("HTTP/1.1 101"); }

    static QByteArray frame(int opcode, const QByteArray& payload, bool masked = true, bool fin = true)
    {
        QByteArray f;
        f.append(char((fin ? 0x80 : 0) | opcode));
        const char maskBit = masked ? char(0x80) : char(0);
        if (payload.size() < 126) {
            f.append(char(maskBit | char(payload.size())));
        } else if (payload.size() <= 0xFFFF) {
            f.append(char(maskBit | 126));
            f.append(char(payload.size() >> 8));
            f.append(char(payload.size() & 0xFF));
        } else {
            f.append(char(maskBit | 127));
            for (int shift = 56; shift >= 0; shift -= 8)
                f.append(char((quint64(payload.size()) >> shift) & 0xFF));
        }
        const char mask[4] = {0x12, 0x34, 0x56, 0x78};
        if (masked)
            f.append(mask, 4);
        for (qsizetype i = 0; i < payload.size(); ++i)
            f.append(masked ? char(payload[i] ^ mask[i % 4]) : payload[i]);
        return f;
    }
    void send(int opcode, const QByteArray& payload, bool masked = true) { socket.write(frame(opcode, payload, masked)); }
    void sendText(const QJsonObject& message)
    {
        QJsonObject m = message;
        m.insert("v", 1);
        send(0x1, QJsonDocument(m).toJson(QJsonDocument::Compact));
    }

    // The room's frames read so far (it never masks them).
    const std::vector<Frame>& frames()
    {
        buffer();
        while (buffer_.size() >= 2) {
            qsizetype at = 2;
            quint64 length = quint8(buffer_[1]) & 0x7F;
            if (length == 126 && buffer_.size() >= 4) {
                length = qFromBigEndian<quint16>(buffer_.constData() + 2);
                at = 4;
            } else if (length == 127 && buffer_.size() >= 10) {
                length = qFromBigEndian<quint64>(buffer_.constData() + 2);
                at = 10;
            } else if (length >= 126) {
                break;
            }
            if (buffer_.size() < at + qsizetype(length))
                break;
            frames_.push_back({quint8(buffer_[0]) & 0x0F, buffer_.mid(at, qsizetype(length))});
            buffer_.remove(0, at + qsizetype(length));
        }
        return frames_;
    }
    int count(int opcode)
    {
        int n = 0;
        for (const Frame& f : frames())
            n += f.opcode == opcode;
        return n;
    }
    // The code of the room's close frame, 0 when none came.
    int closeCode()
    {
        for (const Frame& f : frames())
            if (f.opcode == 0x8 && f.payload.size() >= 2)
                return qFromBigEndian<quint16>(f.payload.constData());
        return 0;
    }
    // The latest text message of that type, waiting up to 3 s; empty when none came.
    QJsonObject waitFor(const QString& type)
    {
        QJsonObject found;
        (void)QTest::qWaitFor([&] {
            for (const Frame& f : frames())
                if (f.opcode == 0x1 && QJsonDocument::fromJson(f.payload).object().value("type").toString() == type)
                    found = QJsonDocument::fromJson(f.payload).object();
            return !found.isEmpty();
        }, 3000);
        return found;
    }

    QTcpSocket socket;

private:
    const QByteArray& buffer()
    {
        buffer_ += socket.readAll();
        return buffer_;
    }
    QByteArray buffer_;
    std::vector<Frame> frames_;
};
