#pragma once
// The class game's arithmetic, taken from the single-player game's own rules: the round table's
// points and their decay per tenth, the bonus for jokers left, the ranking; and the ways a
// teacher may have points won instead, and more time for a child who needs it.
#include "roomtypes.h"
#include <array>
#include <vector>

class Random;

namespace ClassRules {
// How a right answer wins its points, chosen in the lobby.
enum class Scoring {
    FastAndRight, // "Schnell und richtig": the band's points of the tenth it came at
    RightCounts,  // "Richtig zählt": the band's start points; speed breaks ties only
    NoClock,      // "Ohne Uhr": no clock at all; the band's start points
};

// Mehr Zeit: a player's own time, in tenths of the class's 30 seconds.
constexpr int NormalTime = 10, HalfAgainTime = 15, DoubleTime = 20;

// Tenths of a point a right answer wins in the round table's band `band` (1 to 20) at the
// clock's `tenths`.
int pointsAt(int band, int tenths);
// What a Schätzfrage's guess wins: the points a right answer wins at its tenth (`rightPoints`,
// as pointsAt gives them) times its closeness (Estimate::closeness: the closest guess of the
// round wins all, one within the tolerance too, one farther less), rounded to a tenth.
int closenessPoints(int rightPoints, const Estimate& estimate, double guess, double closest);
// Tenths of a point a right answer that came at the room's `tenth` wins, for a player whose own
// time is `ownTime` tenths of the class's: with the clock, the points fall over that own time,
// so the same share of one's own time wins the same points.
int pointsFor(Scoring scoring, int band, int tenth, int ownTime = NormalTime);
// The room's `tenth` as the same share of the class's time: 15 tenths of a player with 1,5 times
// the time are 10.
int classTenth(int tenth, int ownTime);
// The bonus for `jokersLeft` unused jokers at the end, as for a won game.
int jokerBonus(int jokersLeft);
// The two wrong answers a 50/50 joker takes away (by answer, A is never among them).
std::array<bool, 4> jokerRemoval(Random& random);
// "Richtig zählt" breaks a tie of points by this: the tenths of the player's right answers
// together, each as a share of the player's own time (classTenth). Fewer is better.
int rightTenths(const RoomPlayer& player);
// Every player by points, best first (then in the order they joined); equal points share a place.
// With "Richtig zählt" equal points are ordered by rightTenths and share a place only when those
// are equal too. Each entry's round points are those won in `round` (none for 0 or a round
// beyond the game).
std::vector<RankEntry> ranking(const std::vector<RoomPlayer>& players, int round, Scoring scoring = Scoring::FastAndRight);
}
