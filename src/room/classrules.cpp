/*
 * Turns the tenths and guesses of a round into points and orders the players by them. Times go
 * through classTenth before they are priced or summed, so a player with more time is measured on
 * the class's scale. ranking takes the sum from rightTenths as its tie-break under RightCounts and
 * 0 otherwise. No state is kept between calls.
 */
#include "classrules.h"
#include <cmath>
#include "game.h"
#include "random.h"
#include "roundtable.h"
#include <algorithm>

namespace ClassRules {

int pointsAt(int band, int tenths)
{
    const RoundRow& row = RoundTable::row(band);
    return row.StartPoints - tenths * row.DecayTenths;
}

int closenessPoints(int rightPoints, const Estimate& estimate, double guess, double closest)
{
    return int(std::lround(double(rightPoints) * estimate.closeness(guess, closest)));
}

int classTenth(int tenth, int ownTime)
{
    // Multiplied before the whole-number division, which rounds down: 16 tenths at HalfAgainTime
    // give 160 / 15 = 10. Any own time up to NormalTime leaves the tenth as it is, so a 0 never
    // divides.
    return ownTime > NormalTime ? tenth * NormalTime / ownTime : tenth;
}

int pointsFor(Scoring scoring, int band, int tenth, int ownTime)
{
    if (scoring != Scoring::FastAndRight)
        return RoundTable::row(band).StartPoints;
    // A late answer is priced as one at 300: at DoubleTime, tenth 330 counts as 165, but at
    // NormalTime as 300.
    return pointsAt(band, std::clamp(classTenth(tenth, ownTime), 0, 300));
}

int jokerBonus(int jokersLeft) { return jokersLeft * Game::JokerBonusTenths; }

std::array<bool, 4> jokerRemoval(Random& random)
{
    // The same three pairs, and the same draw, as the single-player joker.
    static constexpr std::array<std::array<int, 2>, 3> Removals = {{{1, 2}, {1, 3}, {2, 3}}};
    std::array<bool, 4> removed{};
    for (int gone : Removals[std::size_t(random.below(3))])
        removed[std::size_t(gone)] = true;
    return removed;
}

int rightTenths(const RoomPlayer& player)
{
    int sum = 0;
    for (const PlayerRound& r : player.rounds)
        sum += r.right() ? classTenth(r.tenths, player.ownTime) : 0;
    return sum;
}

std::vector<RankEntry> ranking(const std::vector<RoomPlayer>& players, int round, Scoring scoring)
{
    struct Ranked {
        RankEntry entry;
        int tieBreak = 0;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(players.size());
    for (const RoomPlayer& p : players) {
        const bool inGame = round >= 1 && std::size_t(round) <= p.rounds.size();
        const int won = inGame ? p.rounds[std::size_t(round - 1)].pointsWon : 0;
        // The place 1 only fills the field; the loop after the sort sets the real one.
        ranked.push_back({{p.id, p.name, p.points, 1, won}, scoring == Scoring::RightCounts ? rightTenths(p) : 0});
    }
    const auto before = [](const Ranked& a, const Ranked& b) {
        return a.entry.points != b.entry.points ? a.entry.points > b.entry.points : a.tieBreak < b.tieBreak;
    };
    std::stable_sort(ranked.begin(), ranked.end(), before);
    std::vector<RankEntry> entries;
    entries.reserve(ranked.size());
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        RankEntry e = ranked[i].entry;
        // After the sort the entry in front never ranks lower, so "not before" means equal. Points
        // 50, 40, 40, 30 get places 1, 2, 2, 4.
        if (i > 0 && !before(ranked[i - 1], ranked[i]))
            e.place = entries.back().place;
        else
            e.place = int(i) + 1;
        entries.push_back(e);
    }
    return entries;
}

} // namespace ClassRules
