#include "classrules.h"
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

std::vector<RankEntry> ranking(const std::vector<RoomPlayer>& players, int round)
{
    std::vector<RankEntry> entries;
    entries.reserve(players.size());
    for (const RoomPlayer& p : players) {
        const bool inGame = round >= 1 && std::size_t(round) <= p.rounds.size();
        const int won = inGame ? p.rounds[std::size_t(round - 1)].pointsWon : 0;
        entries.push_back({p.id, p.name, p.points, 1, won});
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RankEntry& a, const RankEntry& b) { return a.points > b.points; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        entries[i].place = entries[i].points == entries[i - 1].points ? entries[i - 1].place : int(i) + 1;
    return entries;
}

} // namespace ClassRules
