#pragma once
// The open class room as written down after every round (schema version 5): one row, replaced
// each time and removed when the room closes as it should. The history keeps the bytes as the
// room wrote them and reads nothing in them; the room checks them when it takes them up again.
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <optional>

namespace ClassRoomTable {
struct Kept {
    QDateTime saved;  // UTC
    QByteArray record; // empty when it is larger than asked for: read nothing of it
    qint64 size = 0;
};
// Replaces the kept room, in the caller's transaction.
bool store(QSqlDatabase& db, const QByteArray& record, const QDateTime& saved);
// The kept room, none when there is none; its bytes only when at most `maxBytes`.
std::optional<Kept> read(QSqlDatabase& db, qint64 maxBytes);
bool clear(QSqlDatabase& db);
}
