// Whether the window ever waits for the sets' checks: fifty sets of 400 questions, three badly
// shaped files of 5 MB and the costly files of the tests' table (the worst ten together) in
// fragen/, the intro just over. A 100 ms timer reports how late it ever fired while the checks
// ran; "Eigene Fragen" opens meanwhile and the arrow keys move through its list, each key timed
// from its arrival to the row it chose (goal: every key within 100 ms).
//   bench_window_waits [sets, 50 by default]
#include "benchwindow.h"
#include "costlyfiles.h"
#include "screenstate.h"
#include "setchecks.h"
#include "setspanel.h"
#include "sheetrows.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {
bool write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray setOf(int questions)
{
    QByteArray bytes = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
    for (int i = 0; i < questions; ++i)
        bytes += QStringLiteral("%1;Thema;Wie lautet die Antwort auf Frage %2?;Antwort %2;Falsch A%2;Falsch B%2;Falsch C%2\n")
                     .arg(i % 20 + 1)
                     .arg(i)
                     .toUtf8();
    return bytes;
}

constexpr int FiveMB = 5 * 1024 * 1024 - 1024;
const QByteArray Header = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";
}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int sets = argc > 1 ? std::atoi(argv[1]) : 50;
    BenchWindow bench(1);
    const QDir fragen(bench.dir.filePath(QStringLiteral("fragen")));
    QDir().mkpath(fragen.path());
    for (int s = 0; s < sets; ++s)
        write(fragen.filePath(QStringLiteral("Set %1.csv").arg(s)), setOf(400));
    write(fragen.filePath(QStringLiteral("Trenner.csv")), Header + QByteArray(FiveMB, ';'));
    write(fragen.filePath(QStringLiteral("Eine Zelle.csv")), Header + "1;;" + QByteArray(FiveMB, 'x') + ";a;b;c;d\n");
    write(fragen.filePath(QStringLiteral("Lange Texte.csv")),
          Header + QByteArray(FiveMB / 7 / 64, 'y').append(';').repeated(7).append('\n').repeated(64));
    int costly = 0;
    for (const CostlyFile& file : CostlyFiles::all()) {
        const QByteArray bytes = file.bytes();
        const QString suffix = SheetRows::suffixOf(bytes);
        write(fragen.filePath(QStringLiteral("Teuer %1.%2").arg(++costly).arg(suffix.isEmpty() ? QStringLiteral("csv") : suffix)), bytes);
    }
    // The peak from here on is the window's and its checks', not that of making the files.
    QFile peak(QStringLiteral("/proc/self/clear_refs"));
    if (peak.open(QIODevice::WriteOnly))
        peak.write("5");
    peak.close();

    Elements& ui = bench.window.ui;
    SetChecks& checks = bench.window.setChecks();
    ui.screens->close(Screen::Intro); // the checks start as the welcome screen shows

    QElapsedTimer sinceTick;
    qint64 worstLate = 0;
    QTimer clock;
    clock.setInterval(100);
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        worstLate = std::max(worstLate, sinceTick.restart() - 100);
    });
    sinceTick.start();
    clock.start();

    QElapsedTimer keyClock;
    qint64 worstKey = 0;
    int keys = 0;
    QObject::connect(ui.sets.sets, &QListWidget::currentRowChanged, [&] {
        if (keyClock.isValid())
            worstKey = std::max(worstKey, keyClock.elapsed());
        keyClock.invalidate();
    });
    QTimer keyPresses;
    keyPresses.setInterval(250);
    QObject::connect(&keyPresses, &QTimer::timeout, [&] {
        if (!ui.screens->isOpen(Screen::Sets)) {
            ui.welcome.startButton->click();
            ui.newGame.setsButton->click();
            ui.sets.sets->setFocus();
            return;
        }
        ++keys;
        keyClock.start();
        const int key = ui.sets.sets->currentRow() + 1 < ui.sets.sets->count() ? Qt::Key_Down : Qt::Key_Home;
        QCoreApplication::postEvent(ui.sets.sets, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
    });
    keyPresses.start();

    QElapsedTimer all;
    all.start();
    QTimer done;
    QObject::connect(&done, &QTimer::timeout, [&] {
        if (!checks.busy() && all.elapsed() > 2000)
            app.quit();
    });
    done.start(500);
    app.exec();
    std::printf("%d sets, three badly shaped 5 MB files and %d costly files checked in %.1f s: the 100 ms timer at most "
                "%lld ms late; %d keys on \"Eigene Fragen\", the slowest answered in %lld ms; peak memory %d MiB\n",
                sets, costly, double(all.elapsed()) / 1000, static_cast<long long>(worstLate), keys,
                static_cast<long long>(worstKey), peakMiB());
    return 0;
}
