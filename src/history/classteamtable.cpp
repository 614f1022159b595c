/*
 * Keeps a class game's teams in two tables: one holds the teams' results, the other ties a
 * player's position to a team number. Positions count from 1 in the order of the players vector,
 * so that order must be the same in store() and read().
 */
#include "classteamtable.h"
#include "boundtext.h"
#include <QSqlQuery>
#include <QVariant>

namespace ClassTeamTable {

bool store(QSqlDatabase& db, qint64 gameId, const ClassGame& game)
{
    QSqlQuery team(db), member(db);
    team.prepare(QStringLiteral("INSERT INTO class_teams (class_game, team, name, colour, place, points_tenths) "
                                "VALUES (?, ?, ?, ?, ?, ?)"));
    member.prepare(QStringLiteral("INSERT INTO class_team_players (class_game, position, team) VALUES (?, ?, ?)"));
    for (const ClassTeamResult& t : game.teams) {
        for (const QVariant& value : {QVariant(gameId), QVariant(t.team), boundText(t.name), boundText(t.colour),
                                      QVariant(t.place), QVariant(t.points)})
            team.addBindValue(value);
        if (!team.exec())
            return false;
    }
    // Without teams the loop ends at once, so a team number left on a player is not stored.
    for (std::size_t i = 0; i < game.players.size() && !game.teams.empty(); ++i) {
        // No row is needed for team 0: a player without one keeps the field's default of 0 when
        // read.
        if (game.players[i].team == 0)
            continue;
        for (const QVariant& value : {QVariant(gameId), QVariant(int(i) + 1), QVariant(game.players[i].team)})
            member.addBindValue(value);
        if (!member.exec())
            return false;
    }
    return true;
}

bool read(QSqlDatabase& db, ClassGame& game)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Teams may share a place, so the team number settles their order.
    query.prepare(QStringLiteral("SELECT team, name, colour, place, points_tenths FROM class_teams "
                                 "WHERE class_game = ? ORDER BY place, team"));
    query.addBindValue(game.id);
    if (!query.exec())
        return false;
    while (query.next())
        game.teams.push_back({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(),
                              query.value(3).toInt(), query.value(4).toInt()});
    query.finish();
    query.prepare(QStringLiteral("SELECT position, team FROM class_team_players WHERE class_game = ?"));
    query.addBindValue(game.id);
    if (!query.exec())
        return false;
    while (query.next()) {
        // Position 3 belongs to players[2]. A position outside the list is skipped, which also
        // covers an empty list of players.
        const std::size_t position = std::size_t(query.value(0).toInt());
        if (position >= 1 && position <= game.players.size())
            game.players[position - 1].team = query.value(1).toInt();
    }
    return true;
}

bool clear(QSqlDatabase& db)
{
    QSqlQuery query(db);
    // The second delete runs only when the first has succeeded.
    return query.exec(QStringLiteral("DELETE FROM class_team_players")) && query.exec(QStringLiteral("DELETE FROM class_teams"));
}

} // namespace ClassTeamTable
