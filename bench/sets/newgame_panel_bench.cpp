// The new-game panel with many sets in fragen/: how long "Start" takes until the panel shows with
// its choice of questions filled, the first time (after the welcome screen's first idle moment)
// and after (median of five).
//   bench_newgame_panel [sets, 50 by default] [questions a set, 400 by default]
#include "benchtiming.h"
#include "benchwindow.h"
#include "questionschoice.h"
#include "screenstate.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
bool writeSet(const QString& path, int questions)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n");
    for (int i = 0; i < questions; ++i)
        f.write(QStringLiteral("%1;Thema %1;Wie lautet die Antwort auf Frage %2?;Antwort %2;Falsch A%2;Falsch B%2;Falsch C%2\r\n")
                    .arg(i % 20 + 1)
                    .arg(i)
                    .toUtf8());
    return true;
}
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sets = argc > 1 ? std::atoi(argv[1]) : 50;
    const int questions = argc > 2 ? std::atoi(argv[2]) : 400;
    BenchWindow bench(1);
    QDir(bench.dir.path()).mkpath(QStringLiteral("fragen"));
    for (int s = 0; s < sets; ++s)
        if (!writeSet(bench.dir.filePath(QStringLiteral("fragen/Set %1.csv").arg(s)), questions))
            return 1;
    Elements& ui = bench.window.ui;
    ui.screens->close(Screen::Intro);
    QCoreApplication::processEvents(); // the moment after the intro, while the player reads
    const auto openOnce = [&] {
        ui.welcome.startButton->click();
        ui.screens->show(Screen::Welcome);
    };
    const double first = medianMilliseconds(1, openOnce);
    const double again = medianMilliseconds(5, openOnce);
    std::printf("new-game panel with %d sets of %d questions: first %.1f ms, then %.1f ms (median of 5); %d choices\n",
                sets, questions, first, again, ui.newGame.questionsChoice->count());
    return ui.newGame.questionsChoice->count() == sets + 1 ? 0 : 1;
}
