// A game's end on a score file of 50 MB (other sections a player or a tool put there): how long
// reading the table and entering a game take, each the median of five.
//   bench_score_record [megabytes]
#include "highscores.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
double medianMilliseconds(const std::function<void()>& step)
{
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer timer;
        timer.start();
        step();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}
}

int main(int argc, char** argv)
{
    const int megabytes = argc > 1 ? std::atoi(argv[1]) : 50;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    QByteArray text;
    const QByteArray line = "[pad]\r\n" + QByteArray(1000, 'x') + "=" + QByteArray(1000, 'y') + "\r\n";
    while (text.size() < qsizetype(megabytes) << 20)
        text += line;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return 1;
    file.close();

    Highscores table(path);
    int points = 0;
    const double load = medianMilliseconds([&] { table.load(); });
    const double record = medianMilliseconds([&] { table.record(QStringLiteral("Bench"), std::int16_t(++points)); });
    std::printf("score file of %d MB: reading the table %.1f ms, entering a game %.1f ms (median of 5)\n", megabytes,
                load, record);
    return 0;
}
