#include "historyfile.h"
#include "historyschema.h"
#include "profile.h"
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

namespace {

// SQLite's result codes for a file whose pages are broken and for one that is no database.
constexpr int SqliteCorrupt = 11, SqliteNotADatabase = 26;
// The generic code, here from a statement of ours that a foreign file's tables make fail.
constexpr int SqliteError = 1;

int resultCode(const QSqlError& error)
{
    return error.nativeErrorCode().toInt() & 0xff; // the primary code of an extended one
}

bool damaged(const QSqlError& error)
{
    const int code = resultCode(error);
    return code == SqliteCorrupt || code == SqliteNotADatabase;
}

QString newConnectionName()
{
    static std::atomic<int> count{0};
    return QStringLiteral("kolibrix-verlauf-%1").arg(++count);
}

} // namespace

HistoryFile::HistoryFile(QString path) : path_(std::move(path)) {}

HistoryFile::~HistoryFile() { disconnect(); }

HistoryFile::State HistoryFile::open()
{
    if (state_ != State::Closed)
        return state_;
    Attempt result = attempt();
    if (result == Attempt::Damaged && putAside())
        result = attempt();
    if (result != Attempt::Done) {
        disconnect();
        state_ = State::Unavailable;
    }
    return state_;
}

bool HistoryFile::connect()
{
    makeProfileFolder(path_); // the score file's folder, made as the score file's first write makes it
    connection_ = newConnectionName();
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db_.isValid())
        return false; // no SQLite driver: the game plays on without a history
    db_.setDatabaseName(path_);
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeout));
    return db_.open();
}

void HistoryFile::disconnect()
{
    if (connection_.isEmpty())
        return;
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connection_);
    connection_.clear();
}

// Reads the file's version and checks its pages; a file of ours is then made ready to write,
// a newer game's file only to read.
HistoryFile::Attempt HistoryFile::attempt()
{
    if (!connect())
        return Attempt::Failed;
    QSqlQuery query(db_);
    const int version = HistorySchema::versionOf(db_);
    if (version < 0) {
        query.exec(QStringLiteral("PRAGMA user_version"));
        return damaged(query.lastError()) ? Attempt::Damaged : Attempt::Failed;
    }
    if (!query.exec(QStringLiteral("PRAGMA quick_check")))
        return damaged(query.lastError()) ? Attempt::Damaged : Attempt::Failed;
    if (!query.next() || query.value(0).toString() != QLatin1String("ok"))
        return Attempt::Damaged;
    query.finish();
    if (version > HistorySchema::Version) {
        // Not one change to a file whose tables this game does not know: SQLite refuses writes.
        if (!query.exec(QStringLiteral("PRAGMA query_only = ON")))
            return Attempt::Failed;
        state_ = State::ReadOnly;
        return Attempt::Done;
    }
    return prepare(version);
}

// Write-ahead log: readers never wait for a writer, and a game killed while it writes leaves
// the games before it whole. Synchronous NORMAL keeps every finished game through a crash of
// the program; only a power cut can lose the last one, and a game's end needs no disk flush.
HistoryFile::Attempt HistoryFile::prepare(int version)
{
    QSqlQuery query(db_);
    if (version < HistorySchema::Version) {
        if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
            return Attempt::Failed;
        const int now = HistorySchema::versionOf(db_); // another copy may have just made it
        const QSqlError error = now < HistorySchema::Version ? HistorySchema::migrate(db_, now) : QSqlError();
        if (error.isValid()) {
            query.exec(QStringLiteral("ROLLBACK"));
            // Tables of some other program in the way count as damage: that file is not ours.
            return damaged(error) || resultCode(error) == SqliteError ? Attempt::Damaged : Attempt::Failed;
        }
        if (!query.exec(QStringLiteral("COMMIT"))) {
            query.exec(QStringLiteral("ROLLBACK"));
            return Attempt::Failed;
        }
    }
    // After the tables: a file that turns out not to be ours is set aside as it was found.
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL"))
        || !query.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        return damaged(query.lastError()) ? Attempt::Damaged : Attempt::Failed;
    state_ = State::Writable;
    return Attempt::Done;
}

// The damaged file goes beside the new one as kolibrix-verlauf-beschaedigt-<date>-<time>.sqlite,
// with its write-ahead log, so nothing the player had is thrown away.
bool HistoryFile::putAside()
{
    disconnect();
    const QFileInfo info(path_);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral("-beschaedigt-")
                                             + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")));
    const QString suffix = QLatin1Char('.') + info.suffix();
    QString target = stem + suffix;
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = stem + QStringLiteral("-%1").arg(n) + suffix;
    if (!QFile::rename(path_, target))
        return false;
    QFile::rename(path_ + QStringLiteral("-wal"), target + QStringLiteral("-wal"));
    QFile::remove(path_ + QStringLiteral("-shm"));
    setAside_ = target;
    return true;
}
