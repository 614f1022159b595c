// How long a file within the 5 MB limit takes to check, and how much memory: the badly shaped
// CSVs, the costly spreadsheet files of the tests' table (goal: each answered within its budget,
// 1 s and 100 MB, with one line) and large sound sets (goal: 5,000 questions in at most 300 ms):
// read, checked and every text measured with the game's fonts, within the budget as the game
// checks. Each file runs in a process of its own, so that its peak of memory is its own.
// Run offscreen: QT_QPA_PLATFORM=offscreen bench_set_shapes
#include "costlyfiles.h"
#include "questionset.h"
#include "setbudget.h"
#include "setchecker.h"
#include "setfit.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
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

// Sound sets as a class might bring them: every field a text that fits, of many scripts and
// with emoji.
QByteArray soundSet(int questions, const std::function<QString(int)>& question)
{
    static const QStringList answers = {QStringLiteral("Fuchs \U0001F98A"), QStringLiteral("Лиса"), QStringLiteral("狐狸"),
                                        QStringLiteral("ثعلب"), QStringLiteral("Αλεπού"), QStringLiteral("लोमड़ी"),
                                        QStringLiteral("จิ้งจอก"), QStringLiteral("여우 \U0001F469\u200D\U0001F467"),
                                        QStringLiteral("Róka")};
    QString text = QStringLiteral("Runde;Kategorie;Frage;Richtig;Falsch 1;Falsch 2;Falsch 3\n");
    for (int i = 0; i < questions; ++i) {
        text += QStringLiteral("%1;Tiere \U0001F43E;%2;").arg(i % 20 + 1).arg(question(i));
        for (int a = 0; a < 4; ++a)
            text += answers[(i + a) % answers.size()] + QString::number(i) + (a < 3 ? u';' : u'\n');
    }
    return text.toUtf8();
}

QString emojiQuestion(int i)
{
    return QStringLiteral("Welches Tier \U0001F98A\U0001F43B\U0001F43C versteckt sich in Bild %1? \U0001F332\U0001F333").arg(i);
}

QString scriptQuestion(int i)
{
    static const QStringList texts = {QStringLiteral("Как называется это животное номер %1?"),
                                      QStringLiteral("这种动物叫什么名字，第%1号？"), QStringLiteral("ما اسم هذا الحيوان رقم %1؟"),
                                      QStringLiteral("Πώς λέγεται αυτό το ζώο αριθμός %1\u037E"),
                                      QStringLiteral("इस जानवर का नाम क्या है, संख्या %1?"),
                                      QStringLiteral("สัตว์ตัวนี้ชื่ออะไร หมายเลข %1"), QStringLiteral("この動物の名前は何ですか、%1番？")};
    return texts[i % texts.size()].arg(i);
}

QString longQuestion(int i)
{
    const QString start = QStringLiteral("Frage %1: ").arg(i);
    return start + QStringLiteral("Wie heißt das Tier, das hier lange beschrieben wird? ").repeated(12).left(130 - start.size());
}

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = {
        {"sound: 5,000 questions with emoji", [] { return soundSet(5000, emojiQuestion); }},
        {"sound: 5,000 questions of seven scripts", [] { return soundSet(5000, scriptQuestion); }},
        {"sound: 5,000 questions of 130 characters (the longest that fit)", [] { return soundSet(5000, longQuestion); }},
        {"4,600 questions of 560 characters (too long to fit)", [] {
             return soundSet(4600, [](int i) { return longQuestion(i) + QStringLiteral(" und so weiter").repeated(31); });
         }},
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

// The costly files of the tests' table, made once per process.
const std::vector<CostlyFile>& costly()
{
    static const std::vector<CostlyFile> files = CostlyFiles::all();
    return files;
}

std::size_t fileCount() { return shapes().size() + costly().size(); }
QByteArray nameOf(std::size_t i) { return i < shapes().size() ? shapes()[i].name : costly()[i - shapes().size()].what; }
QByteArray bytesOf(std::size_t i) { return i < shapes().size() ? shapes()[i].bytes() : costly()[i - shapes().size()].bytes(); }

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

// In its own process: one file read and checked once as the game checks it, within its budget
// (the file made by the first process, so that making it is not in this one's peak), printed as
// "ms cpu-ms peak-MB own-MB budget-MB faults|first fault or questions".
int runShape(const QString& path)
{
    const SetFit fit;
    const FitTest test = fit.test();
    test(SetField::Answer, QStringLiteral("Paris")); // the fonts are loaded before the clock starts
    const long before = kilobytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    SetBudget budget;
    const QuestionSet set = QuestionSet::read(path, test, nullptr, budget);
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const double cpuMs = double(budget.processorNs()) / 1e6;
    const long peak = kilobytes("VmHWM:");
    const QString answer = set.faults.isEmpty() ? QStringLiteral("%1 Fragen").arg(set.questions.size()) : set.faults.value(0);
    std::printf("%.0f %.0f %.0f %.0f %.0f %d|%s\n", ms, cpuMs, peak / 1024.0, (peak - before) / 1024.0,
                double(budget.peakBytes()) / 1e6, int(set.faults.size()), qPrintable(answer));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 2 && qstrcmp(argv[1], "--shape") == 0)
        return runShape(QString::fromLocal8Bit(argv[2]));
    QTemporaryDir files;
    // ms: on the clock; processor: its own time, what counts on a machine shared with others; peak:
    // the process's most memory; own: the peak less what the process held before the check.
    // processor: the checking thread's own time, what the budget counts; budget: the most the
    // readers' buffers held, as the budget counts it.
    std::printf("%-62s %6s %9s %7s %6s %6s %6s  %s\n", "file (5 MB unless told)", "ms", "processor", "peak MB", "own MB",
                "budget", "faults", "first fault");
    for (std::size_t i = 0; i < fileCount(); ++i) {
        const QString path = files.filePath(QStringLiteral("%1.set").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytesOf(i)) < 0)
            return 1;
        file.close();
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--shape"), path});
        child.waitForFinished(600000);
        const QString out = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        const QStringList figures = out.section(u'|', 0, 0).split(u' ');
        const QByteArray name = nameOf(i).left(62);
        if (figures.size() != 6) {
            std::printf("%-62s failed: %s\n", name.constData(), qPrintable(out));
            continue;
        }
        std::printf("%-62s %6s %9s %7s %6s %6s %6s  %s\n", name.constData(), qPrintable(figures[0]), qPrintable(figures[1]),
                    qPrintable(figures[2]), qPrintable(figures[3]), qPrintable(figures[4]), qPrintable(figures[5]),
                    qPrintable(out.section(u'|', 1).left(60)));
    }
    return 0;
}
