/*
 * Refills are worked out on demand from the time passed, with no timer; only a take stores the
 * result, so asking changes nothing.
 */
#include "tokenbucket.h"
#include <algorithm>
#include <cmath>

double TokenBucket::tokensAt(qint64 nowMs) const
{
    // At 2 a second, 1 token left 1500 ms ago is now 4, if the burst allows.
    return std::min(double(burst_), tokens_ + double(std::max<qint64>(0, nowMs - lastMs_)) * perSecond_ / 1000.0);
}

bool TokenBucket::take(qint64 nowMs)
{
    tokens_ = tokensAt(nowMs);
    // Never moves back, so no span of time refills twice.
    lastMs_ = std::max(lastMs_, nowMs);
    if (tokens_ < 1)
        return false;
    tokens_ -= 1;
    return true;
}

qint64 TokenBucket::waitMs(qint64 nowMs) const
{
    const double missing = 1 - tokensAt(nowMs);
    return missing <= 0 ? 0 : qint64(std::ceil(missing * 1000.0 / perSecond_));
}

bool TokenBuckets::take(const QString& address, qint64 nowMs)
{
    auto found = buckets_.find(address);
    if (found == buckets_.end()) {
        // Sweeps only at the limit, since it visits every bucket.
        if (buckets_.size() >= maxAddresses_)
            forgetFull(nowMs);
        if (buckets_.size() >= maxAddresses_)
            return false;
        found = buckets_.insert(address, TokenBucket(burst_, perSecond_)); // full
    }
    return found->take(nowMs);
}

void TokenBuckets::forgetFull(qint64 nowMs)
{
    buckets_.removeIf([nowMs](const auto& entry) { return entry.value().isFull(nowMs); });
}
