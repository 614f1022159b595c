#include "phoneconnection.h"
#include "httprequest.h"
#include "originrule.h"
#include "pageanswers.h"
#include "roomclock.h"
#include "roomlimits.h"
#include "websocketframes.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <algorithm>
#include <utility>

namespace Frames = WebSocketFrames;

namespace {
// How long a goodbye may take before the connection is cut.
constexpr int GoodbyeMs = 1000;
// The most a frame's header adds to its payload.
constexpr int FrameHeaderBytes = 14;

QByteArray refusal(const QString& reason)
{
    return QJsonDocument(QJsonObject{{"v", RoomLimits::ProtocolVersion}, {"type", "refused"}, {"reason", reason}})
        .toJson(QJsonDocument::Compact);
}
} // namespace

PhoneConnection::PhoneConnection(QTcpSocket* socket, int id, int roomPort, std::shared_ptr<RoomClock> clock,
                                 QObject* parent, std::shared_ptr<const RoomPicture> picture)
    : QObject(parent), socket_(socket), id_(id), roomPort_(roomPort), clock_(std::move(clock)),
      allowance_(RoomLimits::FrameBurst, RoomLimits::FramesPerSecond), picture_(std::move(picture))
{
    steady_.start();
    socket_->setParent(this);
    socket_->setReadBufferSize(RoomLimits::MaxHeaderBytes);
    deadline_.setSingleShot(true);
    resume_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &PhoneConnection::timeUp);
    connect(&resume_, &QTimer::timeout, this, &PhoneConnection::readMore);
    connect(&measure_, &QTimer::timeout, this, &PhoneConnection::measure);
    connect(socket_, &QTcpSocket::readyRead, this, &PhoneConnection::readMore);
    connect(socket_, &QTcpSocket::bytesWritten, this, &PhoneConnection::written);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (!std::exchange(goneSaid_, true))
            emit gone(id_);
        deleteLater();
    });
    deadline_.start(RoomLimits::RequestTimeoutMs);
    QMetaObject::invokeMethod(this, &PhoneConnection::readMore, Qt::QueuedConnection);
}

PhoneConnection::~PhoneConnection()
{
    socket_->disconnect(this);
    socket_->abort();
}

void PhoneConnection::readMore()
{
    // One request in flight: the next is read once this answer has left the program.
    static_assert(RoomLimits::MaxRequestsInFlight == 1, "the loop below keeps one request in flight");
    while (phase_ == Phase::Http && socket_->bytesToWrite() == 0 && sending_.isEmpty() && readRequest()) {
    }
    // Frames sent right behind the upgrade are read at once, too.
    while (phase_ == Phase::WebSocket && readFrame()) {
    }
}

bool PhoneConnection::readRequest()
{
    const QByteArray seen = socket_->peek(RoomLimits::MaxHeaderBytes);
    const qsizetype end = seen.indexOf("\r\n\r\n");
    if (end == -1) {
        if (seen.size() >= RoomLimits::MaxHeaderBytes)
            finish(PageAnswers::refusal(431));
        return false;
    }
    const std::optional<HttpRequest> request = HttpRequest::parse(socket_->read(end + 4));
    if (!request) {
        finish(PageAnswers::refusal(400));
        return false;
    }
    ++requests_;
    if (request->upgrade && request->path == "/ws" && request->method == "GET" && !request->hasBody)
        upgrade(*request);
    else
        answer(*request);
    return phase_ == Phase::Http;
}

void PhoneConnection::answer(const HttpRequest& request)
{
    bool close = false;
    QByteArray body;
    const QByteArray bytes = PageAnswers::to(request, roomPort_, requests_ >= RoomLimits::MaxRequestsPerConnection, &close,
                                             picture_.get(), &body);
    if (!body.isEmpty()) {
        // A picture goes out a piece at a time as the phone takes it: the connection never
        // holds more of it unsent than a frame's allowance, however many phones fetch it.
        socket_->write(bytes);
        sending_ = body;
        sent_ = 0;
        closeAfterSending_ = close;
        sendMore();
        return;
    }
    if (close) {
        finish(bytes);
        return;
    }
    socket_->write(bytes);
    deadline_.start(RoomLimits::RequestTimeoutMs);
}

void PhoneConnection::upgrade(const HttpRequest& request)
{
    if (!OriginRule::allows(request.origin, request.host)) {
        finish(PageAnswers::refusal(403));
        return;
    }
    if (request.webSocketKey.isEmpty() || !request.webSocketVersion13) {
        finish(PageAnswers::refusal(400));
        return;
    }
    socket_->write("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                   "Sec-WebSocket-Accept: " + Frames::acceptKey(request.webSocketKey) + "\r\n\r\n");
    phase_ = Phase::WebSocket;
    phone_ = true;
    socket_->setReadBufferSize(RoomLimits::MaxFrameBytes + FrameHeaderBytes);
    lastHeardMs_ = steady_.elapsed();
    nextWebSocketCheck();
    measure(); // the first sample at once, so the first round already knows the phone's way
    measure_.start(RoomLimits::RoundTripPingMs);
}

bool PhoneConnection::readFrame()
{
    if (socket_->bytesAvailable() < 2)
        return false;
    const qint64 now = steady_.elapsed();
    if (const qint64 wait = allowance_.waitMs(now); wait > 0) {
        if (!resume_.isActive())
            resume_.start(int(wait));
        return false; // not read until the allowance has a frame again
    }
    const QByteArray seen = socket_->peek(RoomLimits::MaxFrameBytes + FrameHeaderBytes);
    const Frames::Read read = Frames::read(seen, RoomLimits::MaxFrameBytes);
    if (read.kind == Frames::Read::Fault) {
        close(QByteArray(), read.closeCode);
        return false;
    }
    if (read.kind == Frames::Read::NeedMore)
        return false;
    socket_->skip(read.used);
    allowance_.take(now);
    lastHeardMs_ = now;
    pingUnanswered_ = false;
    take(read.frame, clock_->nowMs(), now);
    return true;
}

void PhoneConnection::take(const WebSocketFrames::Frame& frame, qint64 arrivedMs, qint64 steadyMs)
{
    switch (frame.opcode) {
    case Frames::Text:
    case Frames::Binary:
    case Frames::Continuation: {
        const bool continues = frame.opcode == Frames::Continuation;
        if (continues != (fragmentKind_ != 0)) {
            close(QByteArray(), Frames::ProtocolError);
            return;
        }
        if (!continues) {
            fragmentKind_ = frame.opcode;
            fragments_.clear();
        }
        fragments_ += frame.payload;
        if (fragments_.size() > RoomLimits::MaxFrameBytes) {
            close(QByteArray(), Frames::TooBig);
            return;
        }
        if (!frame.fin)
            return;
        const int kind = std::exchange(fragmentKind_, 0);
        if (kind == Frames::Text)
            takeText(std::exchange(fragments_, QByteArray()), arrivedMs);
        else
            sendText(refusal(QStringLiteral("unknown kind")));
        return;
    }
    case Frames::Ping:
        writeFrame(Frames::frame(Frames::Pong, frame.payload));
        return;
    case Frames::Close:
        close(QByteArray(), Frames::Normal);
        return;
    default: // a pong: the phone is there, which lastHeardMs_ says; one of our pings, a sample
        roundTrip_.pong(frame.payload, steadyMs);
        return;
    }
}

void PhoneConnection::takeText(const QByteArray& text, qint64 arrivedMs)
{
    const ParsedPhoneMessage parsed = PhoneMessage::parse(text);
    if (!parsed.message) {
        sendText(refusal(parsed.refusal));
        return;
    }
    emit message(id_, *parsed.message, arrivedMs, roundTrip_.medianMs());
}

void PhoneConnection::sendText(const QByteArray& json)
{
    if (phase_ == Phase::WebSocket)
        writeFrame(Frames::frame(Frames::Text, json));
}

void PhoneConnection::writeFrame(const QByteArray& frame)
{
    // A phone that takes nothing the room writes is gone for the room.
    if (socket_->bytesToWrite() + frame.size() > RoomLimits::MaxUnsentBytes) {
        socket_->abort();
        return;
    }
    socket_->write(frame);
}

void PhoneConnection::close(const QByteArray& json, quint16 code)
{
    if (phase_ == Phase::Closing)
        return;
    if (phase_ != Phase::WebSocket) {
        finish(QByteArray());
        return;
    }
    if (!json.isEmpty())
        sendText(json);
    finish(Frames::closeFrame(code));
}

// Writes the last bytes and closes; a peer that does not take them is cut off soon after.
void PhoneConnection::finish(const QByteArray& last)
{
    phase_ = Phase::Closing;
    resume_.stop();
    measure_.stop();
    if (!last.isEmpty() && socket_->state() == QAbstractSocket::ConnectedState)
        socket_->write(last);
    deadline_.start(GoodbyeMs);
    socket_->disconnectFromHost();
}

void PhoneConnection::timeUp()
{
    switch (phase_) {
    case Phase::Http:
        finish(PageAnswers::refusal(408));
        return;
    case Phase::WebSocket:
        nextWebSocketCheck();
        return;
    case Phase::Closing:
        socket_->abort();
        return;
    }
}

// A quiet phone is pinged; one silent for too long (a half-open connection) is closed.
void PhoneConnection::nextWebSocketCheck()
{
    const qint64 now = steady_.elapsed();
    const qint64 quiet = now - lastHeardMs_;
    if (quiet >= RoomLimits::SilenceTimeoutMs) {
        close(QByteArray(), Frames::GoingAway);
        return;
    }
    if (quiet >= RoomLimits::PingIntervalMs && !pingUnanswered_) {
        pingUnanswered_ = true;
        writeFrame(Frames::frame(Frames::Ping, "kx"));
    }
    const qint64 nextPing = lastHeardMs_ + RoomLimits::PingIntervalMs;
    const qint64 next = nextPing > now ? nextPing : lastHeardMs_ + RoomLimits::SilenceTimeoutMs;
    deadline_.start(int(std::max<qint64>(1, next - now)));
}

void PhoneConnection::written()
{
    if (phase_ == Phase::Http && !sending_.isEmpty())
        sendMore();
    if (phase_ == Phase::Http && socket_->bytesToWrite() == 0)
        readMore();
}

// A ping that names itself; its pong gives a sample of the round trip. One is open at a time, so
// a phone that answers slowly is not pinged faster than it answers.
void PhoneConnection::measure()
{
    const qint64 now = steady_.elapsed();
    if (phase_ == Phase::WebSocket && roundTrip_.wantsPing(now))
        writeFrame(Frames::frame(Frames::Ping, roundTrip_.ping(now)));
}

void PhoneConnection::sendMore()
{
    constexpr qsizetype Piece = 64 * 1024;
    while (sent_ < sending_.size() && socket_->bytesToWrite() < Piece) {
        const qsizetype n = std::min(Piece, sending_.size() - sent_);
        socket_->write(sending_.constData() + sent_, n);
        sent_ += n;
    }
    if (sent_ < sending_.size())
        return;
    sending_.clear();
    if (std::exchange(closeAfterSending_, false))
        finish(QByteArray());
}
