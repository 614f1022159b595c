/*
 * Carries one set's best games between the set_highscores table and an array in memory. read lays
 * the stored rows over fresh places, and write puts the whole array back, one row for each place.
 */
#include "sethighscoretable.h"
#include "boundtext.h"
#include <QSqlQuery>
#include <QVariant>

SetHighscoreTable::SetHighscoreTable(QString set) : set_(std::move(set)), places_(freshPlaces()) {}

SetHighscoreTable::Entries SetHighscoreTable::freshPlaces()
{
    Entries places;
    places.fill({QStringLiteral("0"), QStringLiteral("No Name")});
    return places;
}

std::optional<SetHighscoreTable> SetHighscoreTable::read(QSqlDatabase& db, const QString& set)
{
    // Starting from fresh places, a set without rows still gives a full table; nullopt means that
    // the query failed.
    SetHighscoreTable table(set);
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT place, points, name FROM set_highscores WHERE question_set = ?"));
    query.addBindValue(boundText(set));
    if (!query.exec())
        return std::nullopt;
    while (query.next()) {
        const int place = query.value(0).toInt();
        // Places count from 1 in the file and from 0 in the array; a row with a place outside that
        // range is skipped.
        if (place >= 1 && place <= Places)
            table.places_[std::size_t(place - 1)] = {QString::number(query.value(1).toInt()), query.value(2).toString()};
    }
    return table;
}

bool SetHighscoreTable::write(QSqlDatabase& db) const
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO set_highscores (question_set, place, points, name) "
                                 "VALUES (?, ?, ?, ?)"));
    for (int index = 0; index < Places; ++index) {
        query.addBindValue(boundText(set_));
        query.addBindValue(index + 1);
        // The game enters whole numbers of 16 bits only; a place never taken holds "0".
        query.addBindValue(places_[std::size_t(index)].points.toInt());
        query.addBindValue(boundText(places_[std::size_t(index)].name));
        // Places before the failing one are already written, so the caller must roll back its
        // transaction to undo them.
        if (!query.exec())
            return false;
    }
    return true;
}
