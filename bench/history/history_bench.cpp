// The history with many stored games: how long the statistics take to open (the file opened and
// every figure computed), a game's end to be stored and a question to be drawn, and how much
// room a game takes in the file. Each time is the median of its runs.
//   bench_history [games, 10000 by default] [file: kept and used again when it exists]
#include "benchtiming.h"
#include "gamehistory.h"
#include "historygenerator.h"
#include "historystatistics.h"
#include "questiondraw.h"
#include "random.h"
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

PlayedGame wonGame(int k)
{
    PlayedGame game;
    game.when = QDateTime::currentDateTimeUtc();
    game.player = QStringLiteral("Bench");
    game.points = 4800;
    game.scoreTenths = 48000;
    for (int round = 1; round <= 20; ++round) {
        RoundRecord r;
        r.round = round;
        r.category = QStringLiteral("Kategorie");
        r.questionNumber = 20 * (round - 1) + 1 + k % 20;
        r.chosen = 0;
        r.pointsWon = 600;
        r.tenths = 40;
        game.rounds.push_back(r);
    }
    game.outcome = PlayedGame::Outcome::Won;
    return game;
}

// The file's size per game, with the write-ahead log folded in as the last copy closes it.
void reportSize(const QString& path)
{
    int held = 0;
    {
        GameHistory history(path);
        held = int(history.games().size());
    }
    const double size = double(QFileInfo(path).size());
    std::printf("history of %d games: %.1f MB, %.0f bytes per game\n", held, size / 1e6, size / held);
}

void reportStatistics(const QString& path, GameHistory& history)
{
    const double opening = medianMilliseconds(5, [&] {
        GameHistory fresh(path);
        fresh.open();
    });
    const double openingAndComputing = medianMilliseconds(5, [&] {
        GameHistory fresh(path);
        HistoryStatistics::compute(fresh);
    });
    history.open();
    const double computing = medianMilliseconds(5, [&] { HistoryStatistics::compute(history); });
    const double onePlayer = medianMilliseconds(5, [&] { HistoryStatistics::compute(history, QStringLiteral("Anna")); });
    std::printf("the file opened and checked: %.1f ms\n", opening);
    std::printf("statistics computed: %.1f ms, for one name %.1f ms; with the file opened first %.1f ms\n", computing,
                onePlayer, openingAndComputing);
}

void reportDrawAndStore(GameHistory& history)
{
    Random random(3);
    QElapsedTimer first;
    first.start();
    QuestionDraw::draw(1, random.uniform(), &history);
    const double firstDraw = double(first.nsecsElapsed()) / 1e6;
    int round = 0;
    const double draw = medianMilliseconds(101, [&] { QuestionDraw::draw(round++ % 20 + 1, random.uniform(), &history); });
    std::printf("a question drawn: %.3f ms (the first, counting every game stored: %.1f ms)\n", draw, firstDraw);

    int k = 0;
    const double store = medianMilliseconds(21, [&] { history.store(wonGame(k++)); });
    const double storeAndDraw = medianMilliseconds(21, [&] {
        history.store(wonGame(k++));
        QuestionDraw::draw(1, random.uniform(), &history);
    });
    std::printf("a game's end stored (20 rounds): %.2f ms; stored and the next question drawn: %.2f ms\n", store,
                storeAndDraw);
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(GameHistory::FileName);
    if (!QFileInfo::exists(path)) {
        QElapsedTimer timer;
        timer.start();
        GameHistory history(path);
        const int stored = generateGames(history, games);
        std::printf("generated %d games in %.1f s\n", stored, double(timer.elapsed()) / 1000);
    }
    reportSize(path);
    GameHistory history(path);
    reportStatistics(path, history);
    reportDrawAndStore(history);
    return 0;
}
