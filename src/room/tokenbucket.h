#pragma once
// Slows down floods: each address has a bucket of so many tokens that refills at a steady rate;
// a connection or a message takes one, and none is left for a flood.
#include <QElapsedTimer>
#include <QHash>
#include <QString>

class TokenBuckets {
public:
    TokenBuckets(int burst, double perSecond);
    void setRate(int burst, double perSecond);
    // Takes a token of `address`'s bucket at `nowMs` (a steady clock); false when it is empty.
    bool take(const QString& address, qint64 nowMs);
    bool take(const QString& address) { return take(address, clock_.elapsed()); }

private:
    static constexpr qsizetype MaxAddresses = 4096;
    struct Bucket {
        double tokens = 0;
        qint64 lastMs = 0;
    };
    int burst_;
    double perSecond_;
    QHash<QString, Bucket> buckets_;
    QElapsedTimer clock_;
};
