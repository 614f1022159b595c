// A program killed at any moment of a write leaves the former or the new file, complete.
#include "profile.h"
#include "profilewriter.h"
#include "scoresfiles.h"
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>
#include <iostream>
#include <random>

namespace {

// Two megabytes ahead of the entry, so that a write takes long enough to be caught in it.
QByteArray startingFile()
{
    QByteArray text = "[pad]\r\n";
    for (int i = 0; i < 200; ++i)
        text += "p" + QByteArray::number(i) + "=" + QByteArray(10000, 'x') + "\r\n";
    return text + "[s]\r\nstamp=" + QByteArray(64, 'a') + "\r\n";
}

TEST(KilledWrite, LeavesAWholeFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VKKolibrix.vkx"));
    const QByteArray start = startingFile();
    writeBytes(path, start);

    std::mt19937 random(7);
    std::uniform_int_distribution<unsigned long> delayMicroseconds(0, 60000);
    constexpr int Kills = 40;
    long writes = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(WRITE_LOOP), {path});
        ASSERT_TRUE(writer.waitForStarted());
        ASSERT_TRUE(writer.waitForReadyRead(30000)); // one write done: the loop is running
        QThread::usleep(delayMicroseconds(random));
        writer.kill();
        writer.waitForFinished();
        const QList<QByteArray> told = writer.readAllStandardOutput().trimmed().split('\n');
        writes += told.last().toLong();

        const QString stamp = readProfileValue(path, QStringLiteral("s"), QStringLiteral("stamp"), QString());
        ASSERT_EQ(stamp.size(), 64) << "after kill " << kill;
        ASSERT_TRUE(stamp.at(0).isLower());
        ASSERT_EQ(stamp, QString(64, stamp.at(0)));
        ASSERT_EQ(readBytes(path), withProfileValue(start, QStringLiteral("s"), QStringLiteral("stamp"), stamp))
            << "after kill " << kill;
    }
    const qsizetype leftovers = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size() - 1;
    std::cout << Kills << " kills during " << writes << " finished writes of " << start.size()
              << " bytes each; every file whole; " << leftovers << " unfinished new files left beside it\n";
}

} // namespace
