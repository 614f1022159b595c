#pragma once
// Slows down floods: each address has a bucket of so many tokens that refills at a steady rate;
// a connection takes one, and none is left for a flood. The buckets kept are bounded: when there
// are too many, those full again (no different from an address never seen) are forgotten, and
// while every one of them is still holding its address back, a new address waits.
#include <QHash>
#include <QString>

class TokenBucket {
public:
    TokenBucket(int burst, double perSecond) : burst_(burst), perSecond_(perSecond), tokens_(burst) {}
    // Takes a token at `nowMs` (a steady clock); false when none is left.
    bool take(qint64 nowMs);
    // Milliseconds from `nowMs` until a token is back (0: one is there).
    qint64 waitMs(qint64 nowMs) const;
    bool isFull(qint64 nowMs) const { return tokensAt(nowMs) >= burst_; }

private:
    double tokensAt(qint64 nowMs) const;

    int burst_;
    double perSecond_;
    double tokens_;
    qint64 lastMs_ = 0;
};

class TokenBuckets {
public:
    TokenBuckets(int burst, double perSecond, int maxAddresses)
        : burst_(burst), perSecond_(perSecond), maxAddresses_(maxAddresses)
    {
    }
    // Takes a token of `address`'s bucket at `nowMs`; false when it is empty or when no bucket
    // can be kept for a new address.
    bool take(const QString& address, qint64 nowMs);
    qsizetype size() const { return buckets_.size(); }

private:
    void forgetFull(qint64 nowMs);

    int burst_;
    double perSecond_;
    int maxAddresses_;
    QHash<QString, TokenBucket> buckets_;
};
