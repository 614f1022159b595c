#include "roundtrip.h"
#include <algorithm>

bool RoundTrip::wantsPing(qint64 nowMs) const { return !open_ || nowMs - sentMs_ >= GiveUpMs; }

QByteArray RoundTrip::ping(qint64 nowMs)
{
    // "rt" and a serial number: a pong must echo the latest, which a phone cannot guess ahead.
    openPayload_ = "rt" + QByteArray::number(++serial_);
    sentMs_ = nowMs;
    open_ = true;
    return openPayload_;
}

bool RoundTrip::pong(const QByteArray& payload, qint64 nowMs)
{
    if (!open_ || payload != openPayload_ || nowMs < sentMs_)
        return false;
    open_ = false;
    const qint64 took = std::min<qint64>(nowMs - sentMs_, GiveUpMs);
    samples_[std::size_t(next_)] = int(took);
    next_ = (next_ + 1) % Samples;
    count_ = std::min(count_ + 1, Samples);
    recompute();
    return true;
}

void RoundTrip::recompute()
{
    std::array<int, Samples> sorted = samples_;
    std::sort(sorted.begin(), sorted.begin() + count_);
    // An even count takes the mean of the middle two, rounded down.
    const int mid = count_ / 2;
    median_ = count_ % 2 == 1 ? sorted[std::size_t(mid)] : (sorted[std::size_t(mid - 1)] + sorted[std::size_t(mid)]) / 2;
}
