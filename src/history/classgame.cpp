/*
 * Decides whether a class game is whole enough to be stored, and turns the answers, held player by
 * player, into one tally for each round.
 */
#include "classgame.h"
#include <algorithm>
#include <cmath>

bool ClassGame::complete() const
{
    if (rounds.empty() || rounds.size() > MaxRounds || players.empty())
        return false;
    for (const ClassPlayerResult& p : players)
        if (p.answers.size() != rounds.size())
            return false;
    return true;
}

std::vector<ClassRoundTally> ClassRoundTally::of(const ClassGame& game)
{
    std::vector<ClassRoundTally> tallies;
    for (std::size_t r = 0; r < game.rounds.size(); ++r) {
        ClassRoundTally t;
        t.round = game.rounds[r];
        for (const ClassPlayerResult& p : game.players) {
            if (r >= p.answers.size() || !p.answers[r].played)
                continue;
            const ClassAnswer& a = p.answers[r];
            t.played += 1;
            t.jokers += a.jokerUsed ? 1 : 0;
            // Checked because the choice is used as an index into the four counts.
            if (a.chosen && *a.chosen >= 0 && *a.chosen < 4)
                t.counts[std::size_t(*a.chosen)] += 1;
            if (a.guess)
                t.guesses.push_back(*a.guess);
        }
        const double right = t.round.estimate.right;
        // Distance counts on either side: with 50 right, 48 comes before 53. Guesses equally far
        // off keep the order of the players.
        std::stable_sort(t.guesses.begin(), t.guesses.end(),
                         [right](double a, double b) { return std::abs(a - right) < std::abs(b - right); });
        tallies.push_back(t);
    }
    return tallies;
}
