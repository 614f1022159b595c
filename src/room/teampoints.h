#pragma once
// A team's points in the class game. In each round a team wins the mean of what its members who
// played that round won (a late joiner plays from their first round on), so a team of two is not
// at a loss beside a team of five; the rounds' means are summed. The mean is rounded to a tenth
// of a point, half up. At the end the team adds the mean of its members' bonuses for jokers
// left, of the members who played at least one round. The members are the team's players in the
// room now: one who was moved brings every round with them, one who was removed counts for none,
// one whose phone is gone stays a member and wins nothing for a round not answered.
#include "roomtypes.h"
#include <vector>

namespace TeamPoints {
// The mean of `sum` tenths over `count` members, rounded half up; 0 for nobody.
int mean(int sum, int count);
// Tenths of a point `team` won in `round` (1 to n).
int roundPoints(const std::vector<RoomPlayer>& players, int team, int round);
// The team's bonus for jokers left: the mean of its members' bonuses.
int bonus(const std::vector<RoomPlayer>& players, int team);
// Every round's mean summed, with the bonus.
int points(const std::vector<RoomPlayer>& players, int team);
// Every team by points, best first (then by number); equal points share a place; the round's
// points of `round` (0: none).
std::vector<TeamRankEntry> ranking(const std::vector<RoomTeam>& teams, const std::vector<RoomPlayer>& players,
                                   int round);
}
