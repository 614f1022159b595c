// How long a set of 5,000 questions takes to check as an .xlsx (goal: 300 ms) and as an .ods,
// read from the zip and every text measured against its field; and what each hostile spreadsheet
// file costs (goal: 1 s and 100 MB each), each in a process of its own so that its peak memory is
// its own. Run offscreen: QT_QPA_PLATFORM=offscreen bench_sheets [runs, 9 by default]
#include "bankquestions.h"
#include "benchtiming.h"
#include "questionset.h"
#include "setfit.h"
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <ctime>
#include <xlsxwriter.h>
#include <zip.h>

namespace {

// Packs the parts, in the order given, through a temporary file, and returns the finished
// archive's bytes. The file goes when dir is destroyed, after readAll has taken its contents.
QByteArray zipOf(const QList<std::pair<const char*, QByteArray>>& parts)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("z.zip")));
    int error = 0;
    zip_t* zip = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The sources are made with 0 as their last argument, so libzip neither copies nor frees the
    // bytes. It reads them in zip_close, so parts must stay alive and unchanged until then.
    for (const auto& [name, bytes] : parts)
        zip_file_add(zip, name, zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0), 0);
    zip_close(zip);
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Row i as its seven columns. The number asked of the bank runs from 1 to 400: i = 0 gives 1, i =
// 20 gives 2 (round 1 again, its next question), i = 399 gives 400, and i = 400 starts over at 1.
// The suffix with i keeps rows distinct when a bank question comes round again.
QStringList question(int i)
{
    const int round = i % 20 + 1;
    const Question q = BankQuestions::fromBank((round - 1) * 20 + i / 20 % 20 + 1);
    return {QString::number(round), i % 3 ? QString() : QStringLiteral("Klasse 7b"),
            q.text.left(110) + QStringLiteral(" (%1)").arg(i), q.answers[0], q.answers[1], q.answers[2], q.answers[3]};
}

// In the column order of question(); both spreadsheet builders write these in the first row and
// rely on there being seven.
const char* const Header[] = {"Runde", "Kategorie", "Frage", "Richtig", "Falsch 1", "Falsch 2", "Falsch 3"};

// As Excel and LibreOffice save it: shared texts, Runde as a number.
QByteArray largeXlsx()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("g.xlsx")));
    lxw_workbook* book = workbook_new(path.constData());
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    for (lxw_col_t c = 0; c < 7; ++c)
        worksheet_write_string(sheet, 0, c, Header[c], nullptr);
    // Row 0 holds the headings, so question i goes to row i + 1. An empty category gets no cell at
    // all.
    for (int i = 0; i < 5000; ++i) {
        const QStringList q = question(i);
        worksheet_write_number(sheet, lxw_row_t(i + 1), 0, q[0].toInt(), nullptr);
        for (lxw_col_t c = 1; c < 7; ++c)
            if (!q[c].isEmpty())
                worksheet_write_string(sheet, lxw_row_t(i + 1), c, q[c].toUtf8().constData(), nullptr);
    }
    // Nothing can be read before this: closing writes the workbook out to path and frees it, so
    // book and sheet are invalid afterwards.
    workbook_close(book);
    QFile file(QString::fromLocal8Bit(path));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// One table cell of content.xml. A number stands both in the value attribute and in the displayed
// paragraph; an empty text still yields an empty cell, so that the columns after it keep their
// places.
QByteArray cell(const QString& text, bool number)
{
    // Quotes are escaped as well as angle brackets and ampersands, which the value attribute
    // needs.
    const QByteArray escaped = text.toHtmlEscaped().toUtf8();
    if (number)
        return "<table:table-cell office:value-type=\"float\" office:value=\"" + escaped + "\"><text:p>" + escaped + "</text:p></table:table-cell>";
    if (text.isEmpty())
        return "<table:table-cell/>";
    return "<table:table-cell office:value-type=\"string\"><text:p>" + escaped + "</text:p></table:table-cell>";
}

// Wraps rows in the smallest document the benchmark uses. The rows go in as they are, so callers
// pass finished markup with its texts already escaped, using only the three prefixes declared
// here.
QByteArray odsOf(const QByteArray& rows)
{
    return zipOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                  {"content.xml", "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                  "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
                                  "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body>"
                                  "<office:spreadsheet><table:table>" + rows + "</table:table></office:spreadsheet>"
                                  "</office:body></office:document-content>"}});
}

QByteArray largeOds()
{
    QByteArray rows = "<table:table-row>";
    for (const char* name : Header)
        rows += cell(QString::fromUtf8(name), false);
    rows += "</table:table-row>";
    for (int i = 0; i < 5000; ++i) {
        const QStringList q = question(i);
        rows += "<table:table-row>";
        for (int c = 0; c < 7; ++c)
            rows += cell(q[c], c == 0);
        rows += "</table:table-row>";
    }
    // The filler row brings the sheet to its full height: 1 heading + 5,000 questions + 1,043,575
    // = 1,048,576 rows. Expanding it cell by cell would mean about 17 billion empty cells.
    return odsOf(rows + "<table:table-row table:number-rows-repeated=\"1043575\"><table:table-cell "
                        "table:number-columns-repeated=\"16384\"/></table:table-row>");
}

// The hostile shapes, by name.
QByteArray hostile(const QString& shape)
{
    // 60 MiB of blanks between the table tags, which deflate shrinks to a small file.
    if (shape == QLatin1String("bomb"))
        return odsOf(QByteArray(60 << 20, ' '));
    // A single cell whose one paragraph is 11 MiB long.
    if (shape == QLatin1String("texts"))
        return odsOf("<table:table-row><table:table-cell><text:p>" + QByteArray(11 << 20, 'x') + "</text:p></table:table-cell></table:table-row>");
    // Each element of 23 bytes stands for 1,000 spaces, so about 56 MiB of markup asks for 64 x
    // 40,000 x 1,000 = 2.56 billion characters in one cell.
    if (shape == QLatin1String("spaces")) {
        QByteArray rows = "<table:table-row><table:table-cell>";
        for (int i = 0; i < 64; ++i)
            rows += "<text:p>" + QByteArray("<text:s text:c=\"1000\"/>").repeated(40000) + "</text:p>";
        return odsOf(rows + "</table:table-cell></table:table-row>");
    }
    if (shape == QLatin1String("cells"))
        return odsOf("<table:table-row>" + QByteArray("<table:table-cell/>").repeated(600000) + "</table:table-row>");
    // The repeat counts multiply: 1,000 row elements x 1,000,000 rows x 100 columns make 100
    // billion filled cells.
    if (shape == QLatin1String("repeats"))
        return odsOf(QByteArray("<table:table-row table:number-rows-repeated=\"1000000\"><table:table-cell "
                                "table:number-columns-repeated=\"100\"><text:p>Wer?</text:p></table:table-cell></table:table-row>")
                         .repeated(1000));
    // An .xlsx layout with 4,194,304 empty shared texts, none of them used, since the sheet has no
    // rows.
    if (shape == QLatin1String("shared")) {
        const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
        return zipOf({{"xl/workbook.xml", "<workbook xmlns:r=\"" + rel + "\"><sheets><sheet r:id=\"a\"/></sheets></workbook>"},
                      {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"a\" Type=\"/worksheet\" Target=\"s.xml\"/>"
                                                     "<Relationship Id=\"b\" Type=\"/sharedStrings\" Target=\"t.xml\"/></Relationships>"},
                      {"xl/t.xml", "<sst>" + QByteArray("<si/>").repeated(4 << 20) + "</sst>"},
                      {"xl/s.xml", "<worksheet><sheetData/></worksheet>"}});
    }
    // An unknown name gives an empty file, so the list of shapes in main must match the names
    // above.
    return {};
}

// The process's peak resident memory (VmHWM: unlike getrusage's figure, not carried over from the
// process that started this one).
long peakKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    status.open(QIODevice::ReadOnly);
    // A line such as "VmHWM:   51200 kB" loses its six-character label and the padding, and its
    // first word, 51200, is the result. Without such a line the result is 0.
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Counts the calling thread alone, so work done on other threads would not show. Only the
// difference between two readings means anything.
double cpuMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// One hostile file read and checked in this process: its fault, time and the process's peak memory.
int runFile(const QString& path)
{
    // The peak never falls, so this reading shows how much of the final figure was already there
    // before the file was opened.
    const long before = peakKiB();
    QElapsedTimer timer;
    timer.start();
    const double cpu = cpuMilliseconds();
    // With an empty test no text is measured, so this path does without the QApplication and the
    // SetFit that main makes for the large sets.
    const QuestionSet set = QuestionSet::read(path, {});
    std::printf("%-8s %7.1f ms (processor %6.1f ms)  peak %5.1f MiB (%5.1f MiB before)  %s\n",
                qPrintable(QFileInfo(path).baseName()), double(timer.nsecsElapsed()) / 1e6, cpuMilliseconds() - cpu,
                double(peakKiB()) / 1024.0, double(before) / 1024.0,
                qPrintable(set.faults.value(0, QStringLiteral("(kein Fehler)"))));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Taken when main starts itself again for one hostile file. It comes before anything else is
    // built, to keep that out of the child's peak.
    if (argc > 2 && QByteArray(argv[1]) == "--file")
        return runFile(QString::fromLocal8Bit(argv[2]));
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const SetFit fit;
    const FitTest test = fit.test();
    // Both files are built before the loop's first pass, so making them is in none of the times.
    for (const auto& [name, bytes] : {std::pair{"xlsx", largeXlsx()}, std::pair{"ods", largeOds()}}) {
        QuestionSet set;
        const double cpu = cpuMilliseconds();
        const double ms = medianMilliseconds(runs, [&] { set = QuestionSet::fromBytes(QStringLiteral("Gross"), QString(), bytes, test); });
        // The two processor readings span the whole call, so this is a mean over the runs, printed
        // beside the wall clock's median.
        const double cpuEach = (cpuMilliseconds() - cpu) / runs;
        const double reading = medianMilliseconds(runs, [&] { QuestionSet::fromBytes(QStringLiteral("Gross"), QString(), bytes, {}); });
        std::printf("5,000 questions as .%-4s %6.1f KiB: checked in %6.1f ms (goal 300; processor %6.1f ms), "
                    "without measuring %6.1f ms; %d questions, %d faults\n",
                    name, bytes.size() / 1024.0, ms, cpuEach, reading, int(set.questions.size()), int(set.faults.size()));
    }
    std::printf("hostile files, each in a process of its own (goal: 1 s, 100 MB):\n");
    // The children write straight to the same output; text still buffered here could otherwise
    // appear after theirs.
    std::fflush(stdout);
    QTemporaryDir dir;
    for (const char* shape : {"bomb", "texts", "spaces", "cells", "repeats", "shared"}) {
        const QString path = dir.filePath(QString::fromLatin1(shape) + QStringLiteral(".ods"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(hostile(QString::fromLatin1(shape)));
        file.close();
        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--file"), path});
        // Waits for each child before starting the next, so they do not compete. One still running
        // after 60 s is killed when process goes out of scope.
        process.waitForFinished(60000);
    }
    // The path is the second argument, after the number of runs, as in: bench_sheets 9 kept.xlsx.
    if (argc > 2) { // keeps a 5,000-question .xlsx to look at
        QFile kept(QString::fromLocal8Bit(argv[2]));
        kept.open(QIODevice::WriteOnly);
        kept.write(largeXlsx());
    }
    return 0;
}
