// The editor with a set of 5,000 questions: how long a key typed into a cell takes until the
// table is painted again, a page scrolled, an edit kept, and the full check after an edit until
// its faults are shown (median of many runs, with the window's own measure of what fits).
//   bench_editor [questions, 5000 by default]
#include "benchtiming.h"
#include "benchwindow.h"
#include "screenstate.h"
#include "seteditor.h"
#include "settableview.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QScrollBar>
#include <cstdio>

namespace {

// A generated CSV is opened in one editor window, and every measurement then works on that same
// table and model, so their order matters: each leaves the state the next starts from. Keys, edits
// and repaints run synchronously inside the timed step, while opening and checking finish through
// the event loop, which has to be pumped until the editor reports them done.
bool writeSet(const QString& path, int questions)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write("\xEF\xBB\xBFRunde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\r\n");
    // Rounds cycle from 1 to 20: question 19 falls in round 20, question 20 in round 1 again, so
    // 5000 questions give 250 a round.
    for (int i = 0; i < questions; ++i)
        f.write(QStringLiteral("%1;Thema %1;Wie lautet die Antwort auf Frage %2?;Antwort %2;Falsch A%2;Falsch B%2;Falsch C%2\r\n")
                    .arg(i % 20 + 1)
                    .arg(i)
                    .toUtf8());
    return true;
}

// sendEvent handles each event before it returns, so the events can live on the stack and the
// key's effect falls within the caller's timing.
void key(QWidget* to, int code, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, code, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

// Sleeps between events instead of spinning, and returns at once if the check is already in.
void waitForCheck(SetEditor& editor)
{
    while (!editor.checked())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before QApplication is constructed, which picks the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int questions = argc > 1 ? std::atoi(argv[1]) : 5000;
    BenchWindow bench(1);
    QDir(bench.dir.path()).mkpath(QStringLiteral("fragen"));
    const QString path = bench.dir.filePath(QStringLiteral("fragen/Gross.csv"));
    if (!writeSet(path, questions))
        return 1;
    Elements& ui = bench.window.ui;
    bench.window.show();
    ui.screens->close(Screen::Intro);
    SetEditor& editor = bench.window.editor();
    QElapsedTimer opening;
    opening.start();
    ui.screens->show(Screen::Sets);
    editor.open(path);
    while (editor.opening())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    waitForCheck(editor);
    std::printf("opened and checked %d questions: %.1f ms\n", questions, double(opening.nsecsElapsed()) / 1e6);

    SetTableView* table = ui.editor.table;
    table->setFocus();
    table->setCurrentIndex(editor.model().index(questions / 2, 2));
    table->scrollTo(table->currentIndex());
    key(table, Qt::Key_F2, QString());
    // Read only after F2, when the focus has moved from the table to the cell's editor.
    QWidget* cell = QApplication::focusWidget();
    const double typing = medianMilliseconds(101, [&] {
        key(cell, Qt::Key_A, QStringLiteral("a"));
        // repaint() paints at once; update() would only queue the painting, outside the measure.
        table->viewport()->repaint();
    });
    std::printf("a key typed into a cell, painted: %.2f ms (median of 101)\n", typing);
    // Escape drops the typed letters, so the set is unchanged for the next measurement.
    key(cell, Qt::Key_Escape, QString());

    int row = 0;
    const double keeping = medianMilliseconds(51, [&] {
        editor.model().setData(editor.model().index(row++ * 97 % questions, 3), QStringLiteral("Antwort neu %1").arg(row), Qt::EditRole);
        table->viewport()->repaint();
    });
    std::printf("an edit kept, painted: %.2f ms (median of 51)\n", keeping);
    // Keeps the check of these edits out of the scrolling times.
    waitForCheck(editor);

    QScrollBar* bar = table->verticalScrollBar();
    int page = 0;
    const double scrolling = medianMilliseconds(101, [&] {
        // Wraps at the end: with a maximum of 1000 and a page step of 30, page 34 gives 1020 and
        // lands on 20. The max() avoids a division by zero when nothing scrolls.
        bar->setValue((page++ * bar->pageStep()) % std::max(bar->maximum(), 1));
        table->viewport()->repaint();
    });
    std::printf("a page scrolled, painted: %.2f ms (median of 101)\n", scrolling);

    const double checking = medianMilliseconds(21, [&] {
        editor.model().setData(editor.model().index(row++ * 89 % questions, 4), QStringLiteral("Falsch neu %1").arg(row), Qt::EditRole);
        waitForCheck(editor);
    });
    std::printf("an edit until its full check is in: %.1f ms (median of 21)\n", checking);
    std::printf("peak memory: %d MiB\n", peakMiB());
    return 0;
}
