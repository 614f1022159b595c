/*
 * Builds the JSON messages about teams as compact bytes; each function lists its own fields and
 * message() adds the protocol version and the type that all of them carry.
 */
#include "teamreplies.h"
#include "roomlimits.h"
#include "tenths.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace TeamReplies {
namespace {

// `fields` is a copy, so the two entries are added without touching the caller's; a field already
// called "v" or "type" would be overwritten.
QByteArray message(const char* type, QJsonObject fields)
{
    fields.insert("v", RoomLimits::ProtocolVersion);
    fields.insert("type", QLatin1String(type));
    return QJsonDocument(fields).toJson(QJsonDocument::Compact);
}

} // namespace

QByteArray teams(const std::vector<RoomTeam>& teams, const QString& reason)
{
    QJsonArray list;
    for (const RoomTeam& t : teams)
        list.append(QJsonObject{{"team", t.id}, {"name", t.name}, {"colour", t.colour}});
    // The reason key is sent even when none was given, and an empty list still goes out as an
    // array.
    return message("teams", {{"teams", list}, {"reason", reason}});
}

QByteArray yourTeam(const RoomTeam& team)
{
    return message("yourTeam", {{"team", team.id}, {"name", team.name}, {"colour", team.colour}});
}

QByteArray standing(const TeamRankEntry& team, int of, bool final)
{
    // Points are turned from tenths into display form here, so the phone gets them ready to show.
    return message("teamStanding", {{"team", team.team},
                                    {"name", team.name},
                                    {"colour", team.colour},
                                    {"place", team.place},
                                    {"of", of},
                                    {"points", Tenths::display(team.points)},
                                    {"won", Tenths::display(team.roundPoints)},
                                    {"final", final}});
}

} // namespace TeamReplies
