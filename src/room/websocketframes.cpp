/*
 * Takes one masked frame at a time off the front of the received bytes and builds the unmasked
 * frames that go back. Reading keeps no state: on NeedMore the caller asks again from the same
 * start with more bytes, and after a whole frame it goes on `used` bytes further. Joining
 * continuation frames is left to the caller.
 */
#include "websocketframes.h"
#include <QCryptographicHash>
#include <QtEndian>

namespace WebSocketFrames {

namespace {
Read fault(quint16 code)
{
    Read r;
    r.kind = Read::Fault;
    r.closeCode = code;
    return r;
}
bool isKnown(int opcode)
{
    return opcode == Continuation || opcode == Text || opcode == Binary || opcode == Close || opcode == Ping
           || opcode == Pong;
}
} // namespace

Read read(QByteArrayView data, int maxPayload)
{
    if (data.size() < 2)
        return Read();
    const auto b0 = quint8(data[0]);
    const auto b1 = quint8(data[1]);
    const int opcode = b0 & 0x0F;
    if ((b0 & 0x70) != 0 || !isKnown(opcode))
        return fault(ProtocolError);
    if ((b1 & 0x80) == 0)
        return fault(ProtocolError); // a client's frame is always masked
    const bool control = opcode >= Close;
    const bool fin = (b0 & 0x80) != 0;
    quint64 length = b1 & 0x7F;
    qsizetype at = 2;
    // Comes before the longer length forms are read, so a control frame marked 126 or 127 is
    // refused at once.
    if (control && (length > 125 || !fin))
        return fault(ProtocolError);
    if (length == 126) {
        if (data.size() < 4)
            return Read();
        length = qFromBigEndian<quint16>(data.data() + 2);
        at = 4;
    } else if (length == 127) {
        if (data.size() < 10)
            return Read();
        length = qFromBigEndian<quint64>(data.data() + 2);
        at = 10;
    }
    // Judged from the header alone, before waiting for the payload; it also keeps the casts of the
    // length below in range.
    if (length > quint64(maxPayload))
        return fault(TooBig);
    if (data.size() < at + 4 + qsizetype(length))
        return Read();
    const char* mask = data.data() + at;
    Read r;
    r.kind = Read::Whole;
    r.frame.opcode = opcode;
    r.frame.fin = fin;
    r.frame.payload.resize(qsizetype(length));
    // The four mask bytes repeat: payload byte 5 is undone with mask byte 1.
    for (qsizetype i = 0; i < qsizetype(length); ++i)
        r.frame.payload[i] = char(data[at + 4 + i] ^ mask[i % 4]);
    r.used = at + 4 + qsizetype(length);
    return r;
}

QByteArray frame(int opcode, QByteArrayView payload)
{
    QByteArray f;
    f.reserve(payload.size() + 10);
    f.append(char(0x80 | opcode));
    if (payload.size() < 126) {
        f.append(char(payload.size()));
    } else if (payload.size() <= 0xFFFF) {
        f.append(char(126));
        // High byte first: 300 bytes give 126, 1, 44.
        f.append(char((payload.size() >> 8) & 0xFF));
        f.append(char(payload.size() & 0xFF));
    } else {
        f.append(char(127));
        for (int shift = 56; shift >= 0; shift -= 8)
            f.append(char((quint64(payload.size()) >> shift) & 0xFF));
    }
    f.append(payload.data(), payload.size());
    return f;
}

QByteArray closeFrame(quint16 code)
{
    const char payload[2] = {char(code >> 8), char(code & 0xFF)};
    return frame(Close, QByteArrayView(payload, 2));
}

QByteArray acceptKey(const QByteArray& key)
{
    // The key is hashed as the text it came as, not decoded from Base64 first; the appended text
    // is RFC 6455's fixed one.
    return QCryptographicHash::hash(key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11", QCryptographicHash::Sha1).toBase64();
}

} // namespace WebSocketFrames
