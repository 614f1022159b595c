/*
 * Runs a Python script as the screen reader and turns its output lines into values for the tests.
 * A single question starts a process, waits for its end and splits what it printed; the listener
 * keeps one process running and gathers notices and focus changes as they come. Waiting is done
 * with the event loop running, because the game lives in this process and has to answer the reader
 * meanwhile.
 */
#include "screenreader.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {
constexpr int ReaderTimeoutMs = 30000;

// Runs the reader to its end while the game answers it; its output, line by line.
QStringList run(const QStringList& arguments)
{
    QProcess reader;
    reader.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    reader.start(QStringLiteral(ATSPI_PYTHON), QStringList{QStringLiteral(SCREENREADER_SCRIPT)} + arguments);
    // A blocking waitForFinished here would keep the game from answering, and reader and test
    // would wait for each other until the time ran out.
    const bool ended = QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, ReaderTimeoutMs);
    if (!ended) {
        reader.kill();
        reader.waitForFinished();
        // ADD_FAILURE marks the test as failed but does not leave the function: the caller still
        // gets the lines printed so far.
        ADD_FAILURE() << "the screen reader did not finish";
    } else if (reader.exitCode() != 0) {
        ADD_FAILURE() << "the screen reader failed: " << arguments.join(u' ').toStdString();
    }
    return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
}

namespace ScreenReader {

QList<ReadNode> tree()
{
    QList<ReadNode> nodes;
    for (const QString& line : run({QStringLiteral("tree")})) {
        const QStringList fields = line.split(u'\t');
        // Depth, role and name; a line with another number of fields is left out. An empty name
        // still counts as a field, so nameless parts reach the tests.
        if (fields.size() == 3)
            nodes.append({fields[0].toInt(), fields[1], fields[2]});
    }
    return nodes;
}

QStringList labelled()
{
    QStringList said;
    for (const QString& line : run({QStringLiteral("labels")}))
        said << line.split(u'\t').join(QStringLiteral(", "));
    return said;
}

bool press(const QString& name)
{
    return run({QStringLiteral("press"), name}) == QStringList{QStringLiteral("pressed")};
}

} // namespace ScreenReader

NoticeListener::NoticeListener()
{
    reader_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&reader_, &QProcess::readyReadStandardOutput, [this] { readLines(); });
    reader_.start(QStringLiteral(ATSPI_PYTHON), {QStringLiteral(SCREENREADER_SCRIPT), QStringLiteral("listen")});
}

NoticeListener::~NoticeListener()
{
    // The script is ended and waited for while the lists still exist, as output arriving during
    // the wait can still call readLines.
    reader_.kill();
    reader_.waitForFinished();
}

void NoticeListener::readLines()
{
    // Takes whole lines only; half a line stays buffered until its rest arrives. chopped(1) drops
    // the newline, mid(7) and mid(6) the word and its tab.
    while (reader_.canReadLine()) {
        const QString line = QString::fromUtf8(reader_.readLine()).chopped(1);
        if (line == QStringLiteral("ready"))
            ready_ = true;
        else if (line.startsWith(QStringLiteral("notice\t")))
            notices_ << line.mid(7);
        else if (line.startsWith(QStringLiteral("focus\t")))
            focus_ << line.mid(6);
    }
}

bool NoticeListener::ready()
{
    return QTest::qWaitFor([this] { return ready_; }, ReaderTimeoutMs);
}

bool NoticeListener::hearsTheGame(const std::function<void()>& greet)
{
    // Greets again each second, up to 20 times, until some notice has come in. More than one
    // greeting may end up in the list, so callers count from what was heard by then.
    for (int attempt = 0; attempt < 20; ++attempt) {
        greet();
        if (QTest::qWaitFor([this] { return !notices_.isEmpty(); }, 1000))
            return true;
    }
    return false;
}

// The count is a total since the listener started, as the list is never cleared; heard(0) returns
// at once with what is there.
QStringList NoticeListener::heard(int count)
{
    // What came within the time is returned either way: the test compares it with what it expects.
    (void)QTest::qWaitFor([&] { return notices_.size() >= count; }, ReaderTimeoutMs);
    return notices_;
}

QStringList NoticeListener::focusHeard(int count)
{
    (void)QTest::qWaitFor([&] { return focus_.size() >= count; }, ReaderTimeoutMs);
    return focus_;
}
