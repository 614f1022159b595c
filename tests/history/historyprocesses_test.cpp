// Copies of the game as real processes on one history file: two storing games at the same
// moment, one killed while it writes, one run by a player who may not write the folder, one on
// a disk that runs full. The history holds whole games only, and no copy ever fails to go on.
#include "fixturegames.h"
#include <QDir>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QVariant>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

QStringList outputLines(QProcess& p)
{
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// What the file holds, read by a connection of its own: games by name, and how many games are
// not whole (rounds missing, or rounds without their game).
struct Held {
    std::map<QString, int> games;
    int broken = -1;
};

Held held(const QString& path)
{
    Held h;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("held"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            q.exec(QStringLiteral("SELECT player, COUNT(*) FROM games GROUP BY player"));
            while (q.next())
                h.games[q.value(0).toString()] = q.value(1).toInt();
            q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM games g WHERE round_reached != "
                                  "(SELECT COUNT(*) FROM rounds r WHERE r.game = g.id)) "
                                  "+ (SELECT COUNT(*) FROM rounds WHERE game NOT IN (SELECT id FROM games))"));
            if (q.next())
                h.broken = q.value(0).toInt();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("held"));
    return h;
}

QStringList storedLines(int count)
{
    QStringList lines{QStringLiteral("ready")};
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("stored");
    return lines << QStringLiteral("kept") << QStringLiteral("fresh");
}

using Processes = HistoryFolder;

TEST_F(Processes, TwoGamesStoringAtTheSameMomentAreBothKept)
{
    QProcess anna, ben;
    anna.start(QStringLiteral(HISTORY_GAMES), {path, QStringLiteral("Anna"), QStringLiteral("60")});
    ben.start(QStringLiteral(HISTORY_GAMES), {path, QStringLiteral("Ben"), QStringLiteral("60")});
    ASSERT_TRUE(anna.waitForFinished(60000));
    ASSERT_TRUE(ben.waitForFinished(60000));
    EXPECT_EQ(outputLines(anna), storedLines(60));
    EXPECT_EQ(outputLines(ben), storedLines(60));
    const Held h = held(path);
    EXPECT_EQ(h.games, (std::map<QString, int>{{"Anna", 60}, {"Ben", 60}}));
    EXPECT_EQ(h.broken, 0);
}

TEST_F(Processes, AWriterKilledMidGameLeavesWholeGamesOnly)
{
    std::mt19937 random(19);
    std::uniform_int_distribution<unsigned long> delayMicroseconds(0, 20000);
    for (int kill = 0; kill < 25; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(HISTORY_GAMES), {path, QStringLiteral("loop")});
        while (outputLines(writer).size() < 2) // "ready" and one game: the loop is running
            ASSERT_TRUE(writer.waitForReadyRead(30000));
        QThread::usleep(delayMicroseconds(random));
        writer.kill();
        writer.waitForFinished();
        const Held h = held(path);
        ASSERT_EQ(h.broken, 0) << "after kill " << kill;
        ASSERT_GE(h.games.at(QStringLiteral("Loop")), kill + 1) << "after kill " << kill;
    }
}

// Runs one copy as the player "nobody", under a file-size limit when one is given.
QStringList runAsPlayer(const QString& path, int games, int fileSizeLimit = 0)
{
    QStringList command;
    if (fileSizeLimit > 0)
        command << QStringLiteral("prlimit") << QStringLiteral("--fsize=%1").arg(fileSizeLimit);
    command << QStringLiteral("setpriv") << QStringLiteral("--reuid=%1").arg(Nobody)
            << QStringLiteral("--regid=%1").arg(Nobody) << QStringLiteral("--clear-groups")
            << QStringLiteral(HISTORY_GAMES) << path << QStringLiteral("Anna") << QString::number(games);
    QProcess copy;
    copy.start(command.takeFirst(), command);
    if (!copy.waitForFinished(60000) || copy.exitStatus() != QProcess::NormalExit || copy.exitCode() != 0)
        return {QStringLiteral("did not end well")};
    return outputLines(copy);
}

TEST_F(Processes, AFolderThePlayerMayNotWriteLeavesTheGamePlaying)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    const QStringList cantKeep{"ready", "not stored", "not stored", "Der Verlauf kann hier nicht gespeichert werden.", "plain"};
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0); // root's, not the player's
    EXPECT_EQ(runAsPlayer(path, 2), cantKeep);
    EXPECT_FALSE(QFile::exists(path));

    { // root's history in root's folder: the player may read it, not write it
        GameHistory history(path);
        ASSERT_TRUE(history.store(fixtureGame(QStringLiteral("Root"), 1, "W")));
    }
    EXPECT_EQ(runAsPlayer(path, 2), cantKeep);
    EXPECT_EQ(held(path).games, (std::map<QString, int>{{"Root", 1}}));
}

TEST_F(Processes, ADiskThatRunsFullKeepsTheGamesStoredBeforeWhole)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), Nobody, Nobody), 0);
    const QStringList lines = runAsPlayer(path, 300, 160 * 1024);
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.first(), QStringLiteral("ready"));
    const int stored = int(lines.count(QStringLiteral("stored")));
    EXPECT_GT(stored, 0);
    EXPECT_LT(stored, 300);
    EXPECT_EQ(lines.mid(lines.size() - 2), (QStringList{"Der Verlauf kann hier nicht gespeichert werden.", "plain"}));
    const Held h = held(path);
    EXPECT_EQ(h.games, (std::map<QString, int>{{"Anna", stored}}));
    EXPECT_EQ(h.broken, 0);
}

} // namespace
