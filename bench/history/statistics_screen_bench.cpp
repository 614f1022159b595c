// The statistics screen on a history of many games: how long it takes to open, the first time
// (the history file is opened then) and after (median of five), the list of games filled.
//   bench_statistics_screen [games, 10000 by default]
#include "benchwindow.h"
#include "gamehistory.h"
#include "historygenerator.h"
#include "statisticspanel.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    BenchWindow bench(1);
    {
        GameHistory history(GameHistory::besideScoreFile(bench.dir.filePath(QStringLiteral("VKKolibrix.vkx"))));
        if (generateGames(history, games) != games)
            return 1;
    }
    auto openOnce = [&] {
        QElapsedTimer timer;
        timer.start();
        bench.window.statistics().open();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        bench.window.statistics().close();
        return ms;
    };
    const double first = openOnce();
    std::vector<double> again;
    for (int i = 0; i < 5; ++i)
        again.push_back(openOnce());
    std::sort(again.begin(), again.end());
    std::printf("statistics screen with %d games: first open %.1f ms, then %.1f ms (median of 5); %d games listed\n",
                games, first, again[2], bench.window.ui.statistics.games->model()->rowCount());
    return 0;
}
