#pragma once
// How long a step takes, in milliseconds: the median of several runs, so one slow run on a busy
// machine does not decide the figure.
#include <QElapsedTimer>
#include <algorithm>
#include <functional>
#include <vector>

inline double medianMilliseconds(int runs, const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}
