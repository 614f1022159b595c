// Two copies of the game on one score file, as real processes: every game that belongs in the
// top five reaches it, whether the games end in turns or at the same moment, and a copy killed
// while it writes or while it holds the lock costs no other game its place.
#include "highscores.h"
#include "scorefilelock.h"
#include "scoresfiles.h"
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

using Table = QList<QPair<QString, QString>>; // points and name, place 1 first

Table fileTable(const QString& path)
{
    Highscores h(path);
    h.load();
    Table table;
    for (int i = 0; i < 5; ++i)
        table.append({h.entry(i).points, h.entry(i).name});
    return table;
}

// Another section of two megabytes before the table, so that each write takes a while.
QByteArray paddedFile()
{
    QByteArray text = "[andere]\r\n";
    for (int i = 0; i < 200; ++i)
        text += "p" + QByteArray::number(i) + "=" + QByteArray(10000, 'x') + "\r\n";
    return text;
}

class Copy {
public:
    explicit Copy(const QString& path, const QString& mode = QString())
    {
        QStringList args{path};
        if (!mode.isEmpty())
            args << mode;
        process.start(QStringLiteral(RECORD_GAMES), args);
    }
    ~Copy()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    QByteArray nextLine()
    {
        while (!process.canReadLine())
            if (!process.waitForReadyRead(30000))
                return {};
        return process.readLine().trimmed();
    }
    void send(const QByteArray& lines)
    {
        process.write(lines);
        process.waitForBytesWritten(30000); // on its way now, not when this test next waits
    }
    void finish()
    {
        process.closeWriteChannel();
        process.waitForFinished(30000);
    }
    QProcess process;
};

struct TwoGames : ::testing::Test {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
};

// Both windows open before either game ends: the second entry is made against the first.
TEST_F(TwoGames, InTurnsBothReachTheTable)
{
    Copy alpha(path), beta(path);
    ASSERT_EQ(alpha.nextLine(), "ready");
    ASSERT_EQ(beta.nextLine(), "ready");
    alpha.send("Alpha 10\n");
    ASSERT_EQ(alpha.nextLine(), "entered");
    beta.send("Beta 5\n");
    ASSERT_EQ(beta.nextLine(), "entered");
    EXPECT_EQ(fileTable(path), (Table{{"10", "Alpha"}, {"5", "Beta"}, {"0", "No Name"}, {"0", "No Name"}, {"0", "No Name"}}));
}

TEST_F(TwoGames, AtTheSameMomentEveryGameOfTheTopFiveIsThere)
{
    for (int run = 0; run < 8; ++run) {
        writeBytes(path, paddedFile());
        Copy a(path), b(path);
        ASSERT_EQ(a.nextLine(), "ready");
        ASSERT_EQ(b.nextLine(), "ready");
        a.send("A1 1\nA3 3\nA5 5\nA7 7\nA9 9\n");
        b.send("B2 2\nB4 4\nB6 6\nB8 8\nB10 10\n");
        a.finish();
        b.finish();
        ASSERT_EQ(fileTable(path), (Table{{"10", "B10"}, {"9", "A9"}, {"8", "B8"}, {"7", "A7"}, {"6", "B6"}})) << "run " << run;
        EXPECT_TRUE(readBytes(path).startsWith(paddedFile()));
    }
}

// Each game is written whole or not at all: the names always belong to the points beside them.
TEST_F(TwoGames, AKilledWriterLeavesTheFormerTableOrTheNewOneWhole)
{
    writeBytes(path, paddedFile());
    std::mt19937 random(17);
    std::uniform_int_distribution<unsigned long> delayMicroseconds(0, 40000);
    for (int kill = 0; kill < 25; ++kill) {
        Copy writer(path, QStringLiteral("loop"));
        ASSERT_EQ(writer.nextLine(), "ready");
        ASSERT_FALSE(writer.nextLine().isEmpty()); // one game entered: the loop is running
        QThread::usleep(delayMicroseconds(random));
        writer.process.kill();
        writer.process.waitForFinished();
        const Table table = fileTable(path);
        for (int i = 0; i < 5; ++i) {
            const int points = table[i].first.toInt();
            ASSERT_TRUE(points == 0 ? table[i].second == "No Name" : table[i].second == QStringLiteral("G%1").arg(points))
                << "after kill " << kill << ", place " << i + 1 << ": " << table[i].first.toStdString() << " "
                << table[i].second.toStdString();
        }
        ASSERT_TRUE(readBytes(path).startsWith(paddedFile())) << "after kill " << kill;
    }
}

TEST_F(TwoGames, ALockLeftByAKilledGameDoesNotStopTheNext)
{
    {
        Copy holder(path, QStringLiteral("hold"));
        ASSERT_EQ(holder.nextLine(), "held");
        ASSERT_TRUE(QFile::exists(ScoreFileLock::path(path)));
    } // killed with the lock in hand
    ASSERT_TRUE(QFile::exists(ScoreFileLock::path(path)));
    Copy next(path);
    ASSERT_EQ(next.nextLine(), "ready");
    next.send("Next 7\n");
    ASSERT_EQ(next.nextLine(), "entered");
    EXPECT_EQ(fileTable(path)[0], (QPair<QString, QString>{"7", "Next"}));
    EXPECT_FALSE(QFile::exists(ScoreFileLock::path(path))); // taken over, then let go
}

// A copy that hangs with the lock in hand delays a game's end by the lock's wait, no more, and
// the game is entered all the same.
TEST_F(TwoGames, ALockHeldByAHangingGameIsWaitedForThenPassed)
{
    Copy holder(path, QStringLiteral("hold"));
    ASSERT_EQ(holder.nextLine(), "held");
    Copy next(path);
    ASSERT_EQ(next.nextLine(), "ready");
    next.send("Next 7\n");
    ASSERT_EQ(next.nextLine(), "entered");
    EXPECT_EQ(fileTable(path)[0], (QPair<QString, QString>{"7", "Next"}));
}

} // namespace
