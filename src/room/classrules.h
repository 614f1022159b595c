#pragma once
// The class game's arithmetic, taken from the single-player game's own rules: the round table's
// points and their decay per tenth, the bonus for jokers left, the ranking.
#include "roomtypes.h"
#include <array>
#include <vector>

class Random;

namespace ClassRules {
// Tenths of a point a right answer wins in the round table's band `band` (1 to 20) at the
// clock's `tenths`.
int pointsAt(int band, int tenths);
// The bonus for `jokersLeft` unused jokers at the end, as for a won game.
int jokerBonus(int jokersLeft);
// The two wrong answers a 50/50 joker takes away (by answer, A is never among them).
std::array<bool, 4> jokerRemoval(Random& random);
// Every player by points, best first (then in the order they joined); equal points share a place.
// Each entry's round points are those won in `round` (none for 0 or a round beyond the game).
std::vector<RankEntry> ranking(const std::vector<RoomPlayer>& players, int round);
}
