#pragma once
// A phone's round trip over its WebSocket, measured on the server's thread: the room sends a
// ping now and then whose payload names it, and the pong that echoes that payload gives one
// sample, by the monotonic clock. The usual round trip is the median of the last samples, so a
// single slow pong (a phone busy drawing, a Wi-Fi hiccup) does not move it. A pong that names
// no ping still open - unasked, forged, answered twice or too late - changes nothing.
#include <QByteArray>
#include <QtGlobal>
#include <array>

class RoundTrip {
public:
    static constexpr int Samples = 7; // the median of the last seven
    // A ping left unanswered this long is given up; the next one is sent instead.
    static constexpr qint64 GiveUpMs = 10000;

    // Whether a ping should go now: none is open, or the open one was given up.
    bool wantsPing(qint64 nowMs) const;
    // The payload of a new ping sent at `nowMs`; it replaces any open one.
    QByteArray ping(qint64 nowMs);
    // A pong's payload at `nowMs`: true when it answered the open ping (a sample was taken).
    bool pong(const QByteArray& payload, qint64 nowMs);
    // The median of the samples in milliseconds; -1 before the first.
    int medianMs() const { return median_; }

private:
    void recompute();

    std::array<int, Samples> samples_{};
    int count_ = 0; // samples kept, at most Samples
    int next_ = 0;  // where the next one goes
    int median_ = -1;
    quint32 serial_ = 0;
    bool open_ = false;
    qint64 sentMs_ = 0;
    QByteArray openPayload_;
};
