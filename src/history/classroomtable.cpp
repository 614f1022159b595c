/*
 * Keeps the open room as one row of uninterpreted bytes that is overwritten, read back within a
 * size limit, or deleted.
 */
#include "classroomtable.h"
#include <QSqlQuery>
#include <QVariant>

namespace ClassRoomTable {

bool store(QSqlDatabase& db, const QByteArray& record, const QDateTime& saved)
{
    QSqlQuery query(db);
    // The id is fixed at 1, so a later store replaces the earlier row and read() knows where to
    // look.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO class_room (id, saved, record) VALUES (1, ?, ?)"));
    query.addBindValue(saved.toMSecsSinceEpoch());
    query.addBindValue(record);
    return query.exec();
}

std::optional<Kept> read(QSqlDatabase& db, qint64 maxBytes)
{
    // The length first: a record made huge by hand is never loaded.
    QSqlQuery query(db);
    // Above the limit the CASE yields NULL, which arrives as an empty record, while size still
    // gives the real length.
    query.prepare(QStringLiteral("SELECT saved, length(record), CASE WHEN length(record) <= ? THEN record END "
                                 "FROM class_room WHERE id = 1"));
    query.addBindValue(maxBytes);
    if (!query.exec() || !query.next())
        return std::nullopt;
    Kept kept;
    kept.saved = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
    kept.size = query.value(1).toLongLong();
    kept.record = query.value(2).toByteArray();
    return kept;
}

bool clear(QSqlDatabase& db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("DELETE FROM class_room"));
}

} // namespace ClassRoomTable
