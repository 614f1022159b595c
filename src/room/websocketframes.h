#pragma once
// The WebSocket's frames (RFC 6455) as the room reads and writes them. A phone's frame must be
// masked, whole (or one of a few that make a message within the room's message size), and no
// larger than RoomLimits::MaxFrameBytes; anything else is a fault that closes the connection.
#include <QByteArray>
#include <QByteArrayView>

namespace WebSocketFrames {

enum Opcode : int { Continuation = 0x0, Text = 0x1, Binary = 0x2, Close = 0x8, Ping = 0x9, Pong = 0xA };

// Close codes the room sends.
enum CloseCode : quint16 { Normal = 1000, GoingAway = 1001, ProtocolError = 1002, TooBig = 1009 };

struct Frame {
    int opcode = 0;
    bool fin = true;
    QByteArray payload; // unmasked
};

struct Read {
    enum Kind { NeedMore, Whole, Fault } kind = NeedMore;
    Frame frame;         // Whole
    qsizetype used = 0;  // bytes of the frame, Whole
    quint16 closeCode = 0; // Fault: why
};

// One frame from the start of `data`, a phone's (masked) frame of at most `maxPayload` bytes.
Read read(QByteArrayView data, int maxPayload);
// A frame of the room's (never masked, always whole).
QByteArray frame(int opcode, QByteArrayView payload);
QByteArray closeFrame(quint16 code);
// The handshake's answer key of a request's Sec-WebSocket-Key.
QByteArray acceptKey(const QByteArray& key);

} // namespace WebSocketFrames
