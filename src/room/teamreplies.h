#pragma once
// What the room says to a phone about the teams, beside PhoneReplies: the teams to choose from on
// the join screen, the phone's own team, and after a round and at the end its team's place.
#include "roomtypes.h"
#include <QByteArray>
#include <QString>
#include <vector>

namespace TeamReplies {
// The teams to choose from (none: the room plays without teams); `reason`, when given, is why a
// join was not taken yet ("Wähle dein Team.").
QByteArray teams(const std::vector<RoomTeam>& teams, const QString& reason = QString());
// The team this phone's player plays in.
QByteArray yourTeam(const RoomTeam& team);
// The team's place after a round (`final` false) or at the end, with this round's mean.
QByteArray standing(const TeamRankEntry& team, int of, bool final);
}
