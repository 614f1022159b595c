#pragma once
// The whole class's game, fixed before it starts: what each of the sixty players does in each
// of the twenty rounds, and what the game's rules make of it. The rules are written here as the
// game states them, not taken from its code.
#include <QString>
#include <array>

namespace ClassPlan {

constexpr int Players = 60;
constexpr int Browsers = 3;         // players 0 to 2 play in real browsers, the others are scripted
constexpr int LateJoiner = 59;      // joins after round 1 and plays from round 2
constexpr int ReloadingBrowser = 2; // reloads its page in the middle of ReloadRound
constexpr int ReloadRound = 7;
constexpr int ReloadTenth = 20;     // before its answer in that round, while others still think

// What a player does in a round. The joker, if any, is used at the same tenth, before answering.
struct Move {
    enum Kind { Right, Wrong, None } kind = None;
    int tenth = 0; // the host's clock when the answer is sent
    int joker = -1; // the 50:50 joker used this round: 0 or 1; -1 for none
    bool plays = true; // false for the rounds before the player joined
};

inline QString name(int player)
{
    static const std::array<QString, Browsers> browsers = {QStringLiteral("Anna"), QStringLiteral("Ben"),
                                                           QStringLiteral("Jörg")};
    if (player < Browsers)
        return browsers[std::size_t(player)];
    return player == LateJoiner ? QStringLiteral("Nachzügler") : QStringLiteral("Kind %1").arg(player - 2);
}

// In these rounds everybody answers, so the round ends with the last answer, not with the time.
inline bool everybodyAnswers(int round) { return round == 4 || round == 13 || round == 20; }

inline Move move(int player, int round)
{
    if (player == LateJoiner && round == 1)
        return {Move::None, 0, -1, false};
    if (player == ReloadingBrowser && round == ReloadRound)
        return {Move::Right, 120, -1, true};
    // Three players with one plan: equal points share a place.
    const int p = (player == 52 || player == 53) ? 41 : player;
    static constexpr std::array<int, 9> Moments = {0, 4, 9, 17, 33, 58, 120, 211, 299};
    Move m;
    const int kind = (5 * p + round + p / 6) % 6; // three right, two wrong, one none
    m.kind = kind < 3 ? Move::Right : kind < 5 ? Move::Wrong : Move::None;
    if (m.kind == Move::None && everybodyAnswers(round))
        m.kind = Move::Right;
    // Where everybody answers, all do so within six seconds: the round ends long before its time.
    m.tenth = Moments[std::size_t((4 * p + 5 * round + p / 9) % (everybodyAnswers(round) ? 6 : 9))];
    // Two thirds use the left joker once, a third of them the right one too in another round.
    if (p % 3 != 2 && round == 1 + (3 * p) % 20)
        m.joker = 0;
    if (p % 3 == 0 && round == 1 + (3 * p + 9) % 20)
        m.joker = 1;
    return m;
}

// The round table: a right answer's points at the question's start and what each tenth of a
// second takes off, both in tenths of a point.
inline int startTenths(int round) { return round <= 5 ? 600 : round <= 10 ? 1000 : round <= 15 ? 2000 : round <= 19 ? 5000 : 10000; }
inline int decayPerTenth(int round) { return round <= 5 ? 1 : round <= 10 ? 2 : round <= 15 ? 3 : round <= 19 ? 5 : 10; }
constexpr int BonusPerJokerLeft = 2500; // 250 points for every joker not used

inline int pointsWon(int player, int round)
{
    const Move m = move(player, round);
    return m.plays && m.kind == Move::Right ? startTenths(round) - m.tenth * decayPerTenth(round) : 0;
}

struct Outcome {
    int points = 0; // tenths of a point, with the bonus for jokers left
    int right = 0;
};

inline Outcome outcome(int player)
{
    Outcome o;
    int jokersUsed = 0;
    for (int round = 1; round <= 20; ++round) {
        const Move m = move(player, round);
        o.points += pointsWon(player, round);
        o.right += m.plays && m.kind == Move::Right ? 1 : 0;
        jokersUsed += m.plays && m.joker >= 0 ? 1 : 0;
    }
    o.points += (2 - jokersUsed) * BonusPerJokerLeft;
    return o;
}

// Points as the game shows them: whole points, and the tenth after a comma when there is one.
inline QString pointsText(int tenths)
{
    return tenths % 10 ? QStringLiteral("%1,%2").arg(tenths / 10).arg(tenths % 10) : QString::number(tenths / 10);
}

} // namespace ClassPlan
