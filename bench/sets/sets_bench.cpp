// How long a set of 5,000 questions takes to check (goal: 200 ms): read, every row checked and
// every text measured against its field with the game's fonts. Each time is the median of its
// runs. Run offscreen: QT_QPA_PLATFORM=offscreen bench_sets [runs, 9 by default]
#include "bankquestions.h"
#include "questionset.h"
#include "setchecker.h"
#include "setfit.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double threadCpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The median time of the runs, on the clock and in the processor: on a machine shared with
// others the processor's time is the one that says what the check costs.
struct Timing {
    double wall;
    double cpu;
};

Timing median(int runs, const std::function<void()>& step)
{
    std::vector<double> walls, cpus;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        const double cpu = threadCpuMilliseconds();
        timer.start();
        step();
        walls.push_back(double(timer.nsecsElapsed()) / 1e6);
        cpus.push_back(threadCpuMilliseconds() - cpu);
    }
    std::sort(walls.begin(), walls.end());
    std::sort(cpus.begin(), cpus.end());
    return {walls[walls.size() / 2], cpus[cpus.size() / 2]};
}

void report(const char* what, Timing t) { std::printf("%-40s %8.1f ms  (processor %6.1f ms)\n", what, t.wall, t.cpu); }

// 5,000 questions of the bank's length and kind, 250 a round, each one its own, as LibreOffice
// saves them: UTF-8 with a byte-order mark, semicolons, CR LF, some fields quoted.
QByteArray largeSet()
{
    QString text = QStringLiteral("\uFEFFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n");
    for (int i = 0; i < 5000; ++i) {
        const int round = i % 20 + 1;
        const Question q = BankQuestions::fromBank((round - 1) * 20 + i / 20 % 20 + 1);
        const QString question = q.text.left(110) + QStringLiteral(" (%1)").arg(i);
        const QString category = i % 3 ? QString() : QStringLiteral("Klasse 7b");
        text += QStringLiteral("%1;%2;\"%3\";%4;%5;%6;%7\r\n")
                    .arg(round).arg(category, question, q.answers[0], q.answers[1], q.answers[2], q.answers[3]);
    }
    return text.toUtf8();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const QByteArray bytes = largeSet();

    QElapsedTimer made;
    made.start();
    const SetFit fit;
    const double fitMs = double(made.nsecsElapsed()) / 1e6;
    const FitTest test = fit.test();
    const FitTest shaped = [&fit](SetField field, const QString& text) { return fit.fitsExactly(field, text); };

    SetChecker::Result result;
    const Timing check = median(runs, [&] { result = SetChecker::check(bytes, test); });
    const Timing read = median(runs, [&] { SetChecker::check(bytes, {}); });
    const Timing shapedCheck = median(runs, [&] { SetChecker::check(bytes, shaped); });
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Gross.csv"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    file.close();
    const Timing fromFile = median(runs, [&] { QuestionSet::read(path, test); });

    std::printf("set: %d questions, %.1f KiB, %d faults\n", int(result.questions.size()), bytes.size() / 1024.0,
                int(result.faults.size()));
    for (const QString& fault : result.faults.mid(0, 5))
        std::printf("  %s\n", qPrintable(fault));
    std::printf("%-40s %8.1f ms\n", "measure of the fields, made once", fitMs);
    report("check, every text measured (goal 200)", check);
    report("check without measuring (reading)", read);
    report("check, every text shaped exactly", shapedCheck);
    report("file read and checked", fromFile);
    return result.faults.isEmpty() ? 0 : 1;
}
