// Makes a history file of many games, to look at or to measure against.
//   bench_history_generate <file> [games, 10000 by default]
#include "gamehistory.h"
#include "historygenerator.h"
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const int games = argc > 2 ? std::atoi(argv[2]) : 10000;
    GameHistory history(QString::fromLocal8Bit(argv[1]));
    const int stored = generateGames(history, games);
    std::printf("%d games stored in %s\n", stored, argv[1]);
    return stored == games ? 0 : 1;
}
