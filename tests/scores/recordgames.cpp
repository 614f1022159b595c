// A window's part in the high-score table, as a program of its own for tests that run several
// at once against one score file. Reads the table as the game does at start-up, says "ready",
// then enters one game per line of its input ("name points") as a game's end does and says
// "entered" after each.
//   recordgames <score file>          games from the input
//   recordgames <score file> loop     games "G1" with 1 point, "G2" with 2, ... until killed
//   recordgames <score file> hold     takes the score file's lock, says "held", waits to be killed
#include "highscores.h"
#include "scorefilelock.h"
#include <QString>
#include <QThread>
#include <cstdio>
#include <iostream>
#include <string>

namespace {
void say(const char* text)
{
    std::printf("%s\n", text);
    std::fflush(stdout);
}
}

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "hold") {
        const ScoreFileLock lock(path);
        say(lock.held() ? "held" : "free");
        for (;;)
            QThread::sleep(60);
    }
    Highscores table(path);
    table.load();
    say("ready");
    if (mode == "loop") {
        for (int points = 1;; ++points) {
            table.record(QStringLiteral("G%1").arg(points), static_cast<std::int16_t>(points));
            std::printf("%d\n", points);
            std::fflush(stdout);
        }
    }
    std::string name;
    int points = 0;
    while (std::cin >> name >> points) {
        table.record(QString::fromStdString(name), static_cast<std::int16_t>(points));
        say("entered");
    }
    return 0;
}
