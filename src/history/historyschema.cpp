#include "historyschema.h"
#include <QSqlQuery>
#include <QVariant>
#include <array>

// The migration path. Step n takes a file of version n - 1 to version n; the steps run in order
// inside one transaction, so a file is at one version or the next, never between. To change
// the tables: append a step (ALTER TABLE, a new table, copying rows over), raise Version, and
// never edit a step that has shipped: files of every older version still pass through it.
// The statements are fixed texts; no value from outside goes into them.
namespace {

using Statements = std::initializer_list<const char*>;

QSqlError run(QSqlDatabase& db, Statements statements)
{
    QSqlQuery query(db);
    for (const char* statement : statements)
        if (!query.exec(QString::fromLatin1(statement)))
            return query.lastError();
    return {};
}

// Version 1: the games, and their rounds as the Rückblick keeps them.
QSqlError toVersion1(QSqlDatabase& db)
{
    return run(db, {
        "CREATE TABLE games ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT," // never reused, also after clearing
        " played TEXT NOT NULL,"                 // the game's end, UTC, ISO 8601
        " player TEXT NOT NULL,"
        " outcome TEXT NOT NULL CHECK (outcome IN ('won', 'lost', 'timeout')),"
        " score_tenths INTEGER NOT NULL,"        // with the bonus for jokers left
        " points INTEGER NOT NULL,"              // as entered in the high-score table
        " jokers_left INTEGER NOT NULL,"
        " round_reached INTEGER NOT NULL)",      // the round the game ended in
        "CREATE INDEX games_by_player ON games (player)",
        "CREATE TABLE rounds ("
        " game INTEGER NOT NULL REFERENCES games (id) ON DELETE CASCADE,"
        " round INTEGER NOT NULL,"
        " category TEXT NOT NULL,"
        " question INTEGER NOT NULL,"            // 1 to 400
        " chosen INTEGER,"                       // 0 to 3 for A to D, A the right one; NULL: time out
        " joker INTEGER NOT NULL,"               // 1 when a joker was used in the round
        " removed INTEGER NOT NULL,"             // the answers it took away: bit 0 for A to bit 3 for D
        " points_tenths INTEGER NOT NULL,"
        " clock_tenths INTEGER NOT NULL,"
        " PRIMARY KEY (game, round)) WITHOUT ROWID",
        "CREATE INDEX rounds_by_question ON rounds (question)",
        "CREATE INDEX rounds_by_round ON rounds (round, chosen)",
    });
}

using Step = QSqlError (*)(QSqlDatabase&);
const std::array<Step, HistorySchema::Version> Steps = {toVersion1};

} // namespace

namespace HistorySchema {

int versionOf(QSqlDatabase& db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

QSqlError migrate(QSqlDatabase& db, int from)
{
    for (int version = from + 1; version <= Version; ++version) {
        if (const QSqlError error = Steps[std::size_t(version - 1)](db); error.isValid())
            return error;
        // PRAGMA takes no bound values; the version is our own number, never outside input.
        QSqlQuery query(db);
        if (!query.exec(QStringLiteral("PRAGMA user_version = %1").arg(version)))
            return query.lastError();
    }
    return {};
}

} // namespace HistorySchema
