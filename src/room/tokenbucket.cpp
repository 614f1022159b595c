/*
 * Keeps one bucket per address and refills it only when that address asks again, from the time
 * passed since its last request, so no timer is needed.
 */
#include "tokenbucket.h"
#include <algorithm>

TokenBuckets::TokenBuckets(int burst, double perSecond) : burst_(burst), perSecond_(perSecond)
{
    clock_.start();
}

void TokenBuckets::setRate(int burst, double perSecond)
{
    burst_ = burst;
    perSecond_ = perSecond;
    buckets_.clear();
}

bool TokenBuckets::take(const QString& address, qint64 nowMs)
{
    auto found = buckets_.find(address);
    if (found == buckets_.end()) {
        if (buckets_.size() >= MaxAddresses) // bounds the memory a swarm of addresses can cost
            buckets_.clear();
        found = buckets_.insert(address, Bucket{double(burst_), nowMs});
    }
    Bucket& b = *found;
    // With a burst of 240 and 60 a second, 500 ms add 30 tokens, never past 240.
    b.tokens = std::min(double(burst_), b.tokens + (nowMs - b.lastMs) * perSecond_ / 1000.0);
    b.lastMs = nowMs;
    if (b.tokens < 1)
        return false;
    b.tokens -= 1;
    return true;
}
