#pragma once
// The teams a teacher may choose in the lobby: none, or 2 to 6, each with a name and a colour of
// the game's own. The names are the teacher's to change; a name that would not do as a player's
// name (empty, too long, hidden characters) or is another team's already falls back to its
// default, so the phones and the board never show a blank or two equal teams.
#include "roomtypes.h"
#include <QString>
#include <vector>

namespace TeamChoice {
constexpr int MinTeams = 2;
constexpr int MaxTeams = 6;
// "Team Rot", "Team Blau", "Team Grün", "Team Gelb", "Team Lila", "Team Türkis" for 1 to 6.
QString defaultName(int team);
// Distinct colours, each readable on the game's dark blue, for 1 to 6.
QString colour(int team);
// `count` teams (0, or 2 to 6; anything else: none) with the names given, in order; a missing or
// unfit name takes its default.
std::vector<RoomTeam> teams(int count, const QStringList& names = {});
}
