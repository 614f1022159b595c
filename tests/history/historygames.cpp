// A game's part in the history, as a program of its own for tests that run several at once
// against one history file, kill one while it writes, or run it as another user or on a disk
// that runs full. Opens the history as a window does when first needed and says "ready"; then
//   historygames <file> <name> <count>  stores <count> games of <name>: game k ends in round
//                                       k % 20 + 1; says "stored" or "not stored" after each
//   historygames <file> loop            stores won games of "Loop" until killed; says the number
//                                       of games stored after each
// and at the end the history's one line on why it cannot be kept ("kept" while it can), and
// whether the next draw would know the questions asked ("fresh") or be the plain one ("plain").
#include "gamehistory.h"
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

void say(const QString& text)
{
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

PlayedGame gameNumber(const QString& name, int k, int rounds)
{
    PlayedGame game;
    game.when = QDateTime::currentDateTimeUtc();
    game.player = name;
    game.points = k;
    game.scoreTenths = 10 * k;
    game.jokersLeft = 2;
    for (int round = 1; round <= rounds; ++round) {
        RoundRecord r;
        r.round = round;
        r.category = QStringLiteral("Runde %1").arg(round);
        r.questionNumber = 20 * (round - 1) + 1 + k % 20;
        r.chosen = round < rounds || rounds == 20 ? 0 : 1;
        r.pointsWon = r.right() ? 600 : 0;
        r.tenths = 10 + round;
        game.rounds.push_back(r);
    }
    game.outcome = PlayedGame::outcomeOf(game.rounds);
    return game;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    std::signal(SIGXFSZ, SIG_IGN); // a file-size limit then fails the write, as a full disk does
    GameHistory history(QString::fromLocal8Bit(argv[1]));
    history.open();
    say(QStringLiteral("ready"));
    if (std::strcmp(argv[2], "loop") == 0) {
        for (int k = 1;; ++k)
            if (history.store(gameNumber(QStringLiteral("Loop"), k, 20)))
                say(QString::number(k));
    }
    if (argc < 4)
        return 2;
    const QString name = QString::fromLocal8Bit(argv[2]);
    const int count = std::atoi(argv[3]);
    for (int k = 1; k <= count; ++k)
        say(history.store(gameNumber(name, k, k % 20 + 1)) ? QStringLiteral("stored") : QStringLiteral("not stored"));
    const QString problem = history.problem();
    say(problem.isEmpty() ? QStringLiteral("kept") : problem);
    say(history.timesAsked(1, 20) ? QStringLiteral("fresh") : QStringLiteral("plain"));
    return 0;
}
