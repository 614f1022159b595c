#pragma once
// A phone in the tests: a real QWebSocket that speaks the room's messages and keeps every
// message it was sent, in order.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QWebSocket>
#include <vector>

class PhoneClient : public QObject {
public:
    explicit PhoneClient(int port, const QByteArray& origin = QByteArray())
    {
        connect(&socket, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
            received.push_back(QJsonDocument::fromJson(text.toUtf8()).object());
        });
        QNetworkRequest request(QUrl(QStringLiteral("ws://127.0.0.1:%1/ws").arg(port)));
        if (!origin.isEmpty())
            request.setRawHeader("Origin", origin);
        socket.open(request);
        openedInTime_ = QTest::qWaitFor([this] { return connected(); }, 5000);
    }
    bool connected() const { return socket.state() == QAbstractSocket::ConnectedState; }
    // Whether the connection was open within the 5 s the constructor waits; some tests expect it not to.
    bool openedInTime() const { return openedInTime_; }

    void sendRaw(const QString& text) { socket.sendTextMessage(text); }
    void send(QJsonObject message)
    {
        message.insert("v", 1);
        sendRaw(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact)));
    }
    void join(const QString& code, const QString& name) { send({{"type", "join"}, {"code", code}, {"name", name}}); }
    void answer(int round, int slot) { send({{"type", "answer"}, {"token", token}, {"round", round}, {"slot", slot}}); }
    void joker(int round, int side) { send({{"type", "joker"}, {"token", token}, {"round", round}, {"side", side}}); }

    // The latest message of that type, waiting for it up to 5 s; empty when none came.
    [[nodiscard]] QJsonObject waitFor(const QString& type, std::size_t after = 0)
    {
        QJsonObject found;
        const bool came = QTest::qWaitFor([&] {
            for (std::size_t i = received.size(); i-- > after;)
                if (received[i].value("type").toString() == type) {
                    found = received[i];
                    return true;
                }
            return false;
        }, 5000);
        return came ? found : QJsonObject();
    }
    // The round message of round `r`, waiting for it up to 5 s; empty when none came.
    [[nodiscard]] QJsonObject waitForRound(int r)
    {
        QJsonObject found;
        const bool came = QTest::qWaitFor([&] {
            for (const QJsonObject& m : received)
                if (m.value("type").toString() == "round" && m.value("round").toInt() == r)
                    found = m;
            return !found.isEmpty();
        }, 5000);
        return came ? found : QJsonObject();
    }
    // Joins and keeps the token; true when seated.
    bool joinAs(const QString& code, const QString& name)
    {
        join(code, name);
        token = waitFor("welcome").value("token").toString();
        return !token.isEmpty();
    }
    // The slot where the round shows `text`, -1 when none.
    int slotOf(const QJsonObject& round, const QString& text) const
    {
        const QJsonArray answers = round.value("answers").toArray();
        for (int s = 0; s < answers.size(); ++s)
            if (answers[s].toString() == text)
                return s;
        return -1;
    }

    QWebSocket socket;
    std::vector<QJsonObject> received;
    QString token;

private:
    bool openedInTime_ = false;
};
