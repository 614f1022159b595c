#pragma once
// The teams in the class game's results file: after the players' lines and an empty line, one
// line a team with its name, points and place and then its players, each name in a cell of its
// own. Nothing for a game without teams. The cells as the players' (ClassResults::cell).
#include "roomtypes.h"
#include <QByteArray>
#include <vector>

namespace TeamResults {
QByteArray csv(const std::vector<TeamRankEntry>& teams, const std::vector<RoomPlayer>& players);
}
