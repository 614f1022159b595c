// How long a badly shaped file within the 5 MB limit takes to check, and how much memory (goal:
// each at most 1 s and 100 MB): read, checked and every text measured with the game's fonts.
// Each shape runs in a process of its own, so that its peak of memory is its own.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_set_shapes
#include "setchecker.h"
#include "setfit.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype Limit = 5 * 1024 * 1024;
const QByteArray Header = "Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n";

// The header and then the row again and again, up to the limit.
QByteArray filled(const QByteArray& row, const QByteArray& header = Header)
{
    QByteArray bytes = header;
    bytes.reserve(Limit);
    while (bytes.size() + row.size() <= Limit)
        bytes += row;
    return bytes;
}

// 5,000 rows, as many as a set may have, each made by row(i) and padded with blanks in its first
// text to reach the limit together: the most a file can make the checker measure.
QByteArray fiveThousand(const std::function<QByteArray(int)>& row)
{
    QByteArray bytes = Header;
    for (int i = 0; i < 5000; ++i)
        bytes += row(i);
    return bytes;
}

QByteArray utf16(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes.left(Limit);
}

struct Shape {
    const char* name;
    std::function<QByteArray()> bytes;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = {
        {"header, then 5 MB of ';'", [] { return Header + QByteArray(Limit - Header.size(), ';'); }},
        {"header, then lines of ';'", [] { return filled(";\n"); }},
        {"one row of 2.6 million columns", [] { return filled("a;"); }},
        {"rows of 500 columns", [] { return filled("1;;A?;a;b;c;d" + QByteArray(500, ';') + "\n"); }},
        {"one huge cell without blanks", [] { return Header + "1;;" + QByteArray(Limit - 100, 'x') + ";a;b;c;d\n"; }},
        {"one huge cell with blanks", [] { return Header + "1;;" + QByteArray("ab ").repeated((Limit - 100) / 3) + ";a;b;c;d\n"; }},
        {"5,000 faulty rows", [] { return fiveThousand([](int i) { return "0;Eine Kategorie;" + QByteArray("Frage ").repeated(90) + QByteArray::number(i) + ";a;A;;" + QByteArray("w ").repeated(230) + "\n"; }); }},
        {"5,000 rows, long texts in every field", [] {
             return fiveThousand([](int i) {
                 return QByteArray::number(i % 20 + 1) + ";" + QByteArray("Kat ").repeated(20) + ";" + QByteArray("Wie heißt das? ").repeated(20)
                     + QByteArray::number(i) + ";" + QByteArray("Antwort ").repeated(15) + ";" + QByteArray("Falsch ").repeated(16) + ";"
                     + QByteArray("Nein ").repeated(22) + ";" + QByteArray("Doch ").repeated(23) + "\n";
             });
         }},
        {"5,000 rows, long words in every field", [] {
             return fiveThousand([](int i) {
                 return QByteArray::number(i % 20 + 1) + ";" + QByteArray(80, 'K') + ";" + QByteArray(300, 'F') + QByteArray::number(i) + ";"
                     + QByteArray(119, 'r') + ";" + QByteArray(119, 'a') + ";" + QByteArray(119, 'b') + ";" + QByteArray(119, 'c') + "\n";
             });
         }},
        {"5,000 rows of multi-line cells", [] { return fiveThousand([](int i) { return QByteArray::number(i % 20 + 1) + ";;\"" + QByteArray("Zeile\r\n").repeated(140) + QByteArray::number(i) + "\";a;b;c;d\r\n"; }); }},
        {"a 1 MB Runde cell", [] { return Header + QByteArray(1024 * 1024, '7') + ";;A?;a;b;c;d\n"; }},
        {"many quotes inside texts", [] { return filled("1;;\"Faust\" und \"Gretchen\";\"a\"b;\"c\"\"d\";\"e\" ;f\"\n"); }},
        {"UTF-16, long texts", [] { return utf16(filled("1;;" + QByteArray("Wie viel ist zwölf? ").repeated(10) + ";a;b;c;d\n").replace(';', '\t')); }},
        {"UTF-8 mixed with other bytes on every line", [] { return filled("1;;zw\xC3\xB6lf \xF6;a;b;c;d\n"); }},
    };
    return all;
}

long kilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLong();
    return -1;
}

// In its own process: one shape checked once, printed as "ms cpu-ms peak-MB own-MB faults|fault".
int runShape(int index)
{
    const SetFit fit;
    const QByteArray bytes = shapes()[std::size_t(index)].bytes();
    const long before = kilobytes("VmRSS:");
    QElapsedTimer timer;
    timespec cpu{}, cpuAfter{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
    timer.start();
    const SetChecker::Result result = SetChecker::check(bytes, fit.test());
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpuAfter);
    const double cpuMs = double(cpuAfter.tv_sec - cpu.tv_sec) * 1e3 + double(cpuAfter.tv_nsec - cpu.tv_nsec) / 1e6;
    const long peak = kilobytes("VmHWM:");
    std::printf("%.0f %.0f %.0f %.0f %d|%s\n", ms, cpuMs, peak / 1024.0, (peak - before) / 1024.0,
                int(result.faults.size()), qPrintable(result.faults.value(0)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--shape") == 0)
        return runShape(std::atoi(argv[2]));
    // ms: on the clock; processor: its own time, what counts on a machine shared with others; peak:
    // the process's most memory; own: the peak less what the process held before the check.
    std::printf("%-44s %6s %9s %7s %6s %6s  %s\n", "shape (5 MB unless told)", "ms", "processor", "peak MB", "own MB",
                "faults", "first fault");
    for (std::size_t i = 0; i < shapes().size(); ++i) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shape"), QString::number(i)});
        child.waitForFinished(600000);
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        const QStringList figures = out.section(u'|', 0, 0).split(u' ');
        if (figures.size() != 5) {
            std::printf("%-44s failed: %s\n", shapes()[i].name, qPrintable(out));
            continue;
        }
        std::printf("%-44s %6s %9s %7s %6s %6s  %s\n", shapes()[i].name, qPrintable(figures[0]), qPrintable(figures[1]),
                    qPrintable(figures[2]), qPrintable(figures[3]), qPrintable(figures[4]),
                    qPrintable(out.section(u'|', 1).left(60)));
    }
    return 0;
}
