/*
 * Works out team scores from the players' round results, in whole tenths of a point. ranking()
 * calls points() for each team, which adds bonus() to roundPoints() of every round, and both of
 * these round through mean(). Nothing is stored, so a changed team or result shows at the next
 * call.
 */
#include "teampoints.h"
#include <algorithm>

namespace TeamPoints {

int mean(int sum, int count)
{
    if (count <= 0)
        return 0;
    // Half up, also for a sum below zero (none is, today).
    const long long twice = 2LL * sum + count;
    // Division cuts toward zero, so a negative value needs its own branch to round down. Sum 25 of
    // 2 gives 52 / 4 = 13; sum -5 of 3 gives -((7 + 5) / 6) = -2.
    const long long den = 2LL * count;
    return int(twice >= 0 ? twice / den : -((-twice + den - 1) / den));
}

int roundPoints(const std::vector<RoomPlayer>& players, int team, int round)
{
    int sum = 0;
    int count = 0;
    for (const RoomPlayer& p : players) {
        if (p.team != team || round < 1 || std::size_t(round) > p.rounds.size())
            continue;
        const PlayerRound& r = p.rounds[std::size_t(round - 1)];
        // A wrong answer in a played round still counts as a 0 and lowers the mean.
        if (!r.played)
            continue;
        sum += r.pointsWon;
        count += 1;
    }
    return mean(sum, count);
}

int bonus(const std::vector<RoomPlayer>& players, int team)
{
    int sum = 0;
    int count = 0;
    for (const RoomPlayer& p : players) {
        const bool played = std::any_of(p.rounds.begin(), p.rounds.end(), [](const PlayerRound& r) { return r.played; });
        if (p.team != team || !played)
            continue;
        sum += p.jokerBonus;
        count += 1;
    }
    return mean(sum, count);
}

int points(const std::vector<RoomPlayer>& players, int team)
{
    std::size_t rounds = 0;
    for (const RoomPlayer& p : players)
        rounds = std::max(rounds, p.rounds.size());
    // Each round is rounded before it is added, so the total equals the round points shown one by
    // one plus the bonus.
    int sum = bonus(players, team);
    for (std::size_t round = 1; round <= rounds; ++round)
        sum += roundPoints(players, team, int(round));
    return sum;
}

std::vector<TeamRankEntry> ranking(const std::vector<RoomTeam>& teams, const std::vector<RoomPlayer>& players, int round)
{
    std::vector<TeamRankEntry> entries;
    for (const RoomTeam& t : teams) {
        const int members = int(std::count_if(players.begin(), players.end(), [&t](const RoomPlayer& p) { return p.team == t.id; }));
        entries.push_back({t.id, t.name, t.colour, points(players, t.id), 1,
                           round >= 1 ? roundPoints(players, t.id, round) : 0, members});
    }
    // Stable, so teams with equal points keep the order they were given in.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TeamRankEntry& a, const TeamRankEntry& b) { return a.points > b.points; });
    for (std::size_t i = 1; i < entries.size(); ++i)
        entries[i].place = entries[i].points == entries[i - 1].points ? entries[i - 1].place : int(i) + 1;
    return entries;
}

} // namespace TeamPoints
