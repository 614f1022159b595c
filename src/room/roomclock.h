#pragma once
// The room's one clock: milliseconds of a monotonic clock (QElapsedTimer), read on the server's
// thread when a phone's frame arrives and on the window's when its timer ticks. The window's
// timer only shows the time; points and the round's end come from this clock alone.
//
// A stepped clock moves only when the window's timer ticks, a tenth each time: with it a test
// or the host of the browser test moves the room's time tick by tick, as it likes.
#include <QElapsedTimer>
#include <atomic>
#include <memory>

class RoomClock {
public:
    static std::shared_ptr<RoomClock> monotonic();
    static std::shared_ptr<RoomClock> stepped();

    // Milliseconds since the clock was made; safe from any thread.
    qint64 nowMs() const { return stepped_ ? steps_.load() * 100 : timer_.elapsed(); }
    // Whether a phone's round trip, measured in real milliseconds, is time on this clock: not on
    // a stepped one, which moves by ticks alone.
    bool runsInRealTime() const { return !stepped_; }
    // The window's timer ticked: a stepped clock moves one tenth on, the monotonic one not at all.
    void tick()
    {
        if (stepped_)
            steps_.fetch_add(1);
    }

private:
    explicit RoomClock(bool stepped);

    bool stepped_;
    QElapsedTimer timer_;
    std::atomic<qint64> steps_{0};
};
