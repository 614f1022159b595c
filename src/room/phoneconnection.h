#pragma once
// One connection to the room, on the server's thread: first HTTP/1.1 (the page, its script and
// style), then, after an upgrade on /ws from the page's own origin, the phone's WebSocket.
// Everything it reads is bounded before it is kept: the socket's read buffer holds at most one
// request's head or one frame, a request must arrive whole in time, the next is read only once
// the answer before it has left, and every frame takes one of the connection's allowance - when
// none is left, the connection is not read until one is back. Text frames are parsed here
// (PhoneMessage::parse); only typed messages go on, with the moment their frame was read and
// the phone's usual round trip, which its pings measure every two seconds (RoundTrip).
#include "phonemessage.h"
#include "roundtrip.h"
#include "tokenbucket.h"
#include "websocketframes.h"
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <memory>

class QTcpSocket;
class RoomClock;
class RoomPicture;
struct HttpRequest;

class PhoneConnection : public QObject {
    Q_OBJECT
public:
    PhoneConnection(QTcpSocket* socket, int id, int roomPort, std::shared_ptr<RoomClock> clock,
                    QObject* parent = nullptr, std::shared_ptr<const RoomPicture> picture = {});
    ~PhoneConnection() override;
    int id() const { return id_; }
    // Whether it became a phone's WebSocket (and so counts for the room when it goes).
    bool isPhone() const { return phone_; }

    void sendText(const QByteArray& json);
    // Sends the text (if any) and closes with `code`; the connection is gone soon after.
    void close(const QByteArray& json, quint16 code);

signals:
    // `roundTripMs`: the phone's usual round trip in milliseconds, -1 while none was measured.
    void message(int id, const PhoneMessage& message, qint64 arrivedMs, int roundTripMs);
    void gone(int id);

private:
    enum class Phase { Http, WebSocket, Closing };
    void readMore();
    bool readRequest();
    void answer(const HttpRequest& request);
    void upgrade(const HttpRequest& request);
    bool readFrame();
    void take(const WebSocketFrames::Frame& frame, qint64 arrivedMs, qint64 steadyMs);
    void takeText(const QByteArray& text, qint64 arrivedMs);
    void writeFrame(const QByteArray& frame);
    void finish(const QByteArray& last);
    void sendMore();
    void timeUp();
    void nextWebSocketCheck();
    void written();
    void measure();

    QTcpSocket* socket_;
    const int id_;
    const int roomPort_;
    std::shared_ptr<RoomClock> clock_; // the room's time, for the moment a frame arrived
    QElapsedTimer steady_;              // the limits' time, which no test moves
    Phase phase_ = Phase::Http;
    int requests_ = 0;
    TokenBucket allowance_;
    int fragmentKind_ = 0;  // the opcode of a message in several frames, 0 when none is open
    QByteArray fragments_;  // that message so far
    qint64 lastHeardMs_ = 0;
    bool pingUnanswered_ = false; // pinged, and nothing heard since (a pong may come in the same millisecond)
    QTimer deadline_;
    QTimer resume_;
    QTimer measure_;       // the round trip's pings
    RoundTrip roundTrip_;  // by steady_, the monotonic clock
    bool goneSaid_ = false;
    std::shared_ptr<const RoomPicture> picture_; // the running round's, when the phones show pictures
    QByteArray sending_;                         // a picture's bytes still to be written, in pieces
    qsizetype sent_ = 0;
    bool closeAfterSending_ = false;
    bool phone_ = false;
};
