// "Üben" with many stored games: how long choosing ten questions takes (the boxes read from the
// file and the ten picked), how long the boxes of a history without them take to be rebuilt
// when the file is first opened by this version, and a practice answer's write. Each time is
// the median of its runs.
//   bench_practice [games, 10000 by default] [file: kept and used again when it exists]
#include "benchtiming.h"
#include "bankquestions.h"
#include "gamehistory.h"
#include "historygenerator.h"
#include "practicechoice.h"
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// A set of 400 questions, as a set handed in by the window would be.
std::vector<Question> bigSet()
{
    std::vector<Question> questions;
    for (int i = 1; i <= 400; ++i)
        questions.push_back({0, QStringLiteral("Groß"), QStringLiteral("Eigene"), false, QStringLiteral("Frage %1").arg(i),
                             {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}});
    return questions;
}

void reportChoosing(GameHistory& history)
{
    Random random(9);
    const std::vector<Question> set = bigSet();
    const struct { const char* name; std::function<PracticeChoice()> choice; } choices[] = {
        {"\"Falsch beantwortet\"", [] { return PracticeChoice::wrongAnswered(); }},
        {"\"Noch nie gefragt\" with a set of 400", [&] { return PracticeChoice::neverAsked(set); }},
        {"a category", [] { return PracticeChoice::category(7); }},
        {"a set of 400", [&] { return PracticeChoice::set(set); }},
    };
    std::size_t chosen = 0;
    for (const auto& c : choices) {
        const double ms = medianMilliseconds(21, [&] { chosen += c.choice().pick(history.boxes().value(), random).size(); });
        std::printf("ten chosen, %s: %.2f ms (boxes read and ten picked)\n", c.name, ms);
    }
    const double figures = medianMilliseconds(21, [&] { chosen += std::size_t(PracticeChoice::kolibrix(set).figures(history.boxes().value()).sits); });
    std::printf("figures for all questions with a set of 400: %.2f ms\n", figures);
    std::printf("(%zu)\n", chosen); // keeps the work from being optimised away
}

void reportRebuild(const QString& path, const QString& folder)
{
    const QString copy = folder + QStringLiteral("/without-boxes.sqlite");
    std::vector<double> times;
    for (int run = 0; run < 3; ++run) {
        QFile::remove(copy);
        QFile::copy(path, copy);
        {
            GameHistory old(copy);
            old.open();
            QSqlQuery query(*old.reading());
            query.exec(QStringLiteral("DROP TABLE boxes"));
            query.exec(QStringLiteral("PRAGMA user_version = 2"));
        }
        QElapsedTimer timer;
        timer.start();
        GameHistory upgraded(copy);
        upgraded.open();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("a history without boxes opened and its boxes rebuilt: %.0f ms\n", times[1]);
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 10000;
    QTemporaryDir dir;
    const QString path = argc > 2 ? QString::fromLocal8Bit(argv[2]) : dir.filePath(GameHistory::FileName);
    if (!QFileInfo::exists(path)) {
        GameHistory history(path);
        std::printf("generated %d games\n", generateGames(history, games));
    }
    GameHistory history(path);
    std::printf("history of %zu games\n", history.games().size());
    reportChoosing(history);
    const Question q = BankQuestions::fromBank(5);
    bool right = false;
    const double answer = medianMilliseconds(21, [&] { history.storePracticeAnswer(q, right = !right); });
    std::printf("a practice answer written: %.2f ms\n", answer);
    reportRebuild(path, dir.path());
    return 0;
}
