#pragma once
// Reports the time from the start of the process (handed in by the caller as BENCH_START_NS, a
// CLOCK_MONOTONIC reading taken just before it started us) to the end of the first paint of a
// window, then quits.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

class FirstFrame : public QObject {
public:
    explicit FirstFrame(QObject* window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // Report once the paint has been handed to the screen.
            QTimer::singleShot(0, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                const long long nowNs = now.tv_sec * 1000000000LL + now.tv_nsec;
                const char* start = std::getenv("BENCH_START_NS");
                std::printf("%.2f\n", start ? (nowNs - std::atoll(start)) / 1e6 : -1.0);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool done_ = false;
};
