/*
 * Puts the bonus for unused jokers into German sentences, working only on the players passed in.
 * lines() groups the players by bonus and uses names() and jokerWords() for each group's sentence.
 * rankingChange() ranks the players twice, without and with the bonus, and tells which of the
 * first three positions changed hands.
 */
#include "jokerbonuswords.h"
#include "classrules.h"
#include "nameline.h"
#include "tenths.h"
#include <map>

namespace {
constexpr qsizetype NamesTold = 8; // more would not be read out before the podium

QString jokerWords(int jokers, bool several)
{
    if (jokers == 1)
        return several ? QStringLiteral("für je einen Joker, den") : QStringLiteral("für einen Joker, den");
    return several ? QStringLiteral("für je zwei Joker, die") : QStringLiteral("für zwei Joker, die");
}

// Takes the players by value, because the bonus is subtracted from the points in place and the
// caller's list must keep its totals.
std::vector<RankEntry> rankingBeforeBonus(std::vector<RoomPlayer> players)
{
    for (RoomPlayer& p : players)
        p.points -= p.jokerBonus;
    return ClassRules::ranking(players, 0);
}
} // namespace

namespace JokerBonusWords {

bool anyBonus(const std::vector<RoomPlayer>& players)
{
    return std::any_of(players.begin(), players.end(), [](const RoomPlayer& p) { return p.jokerBonus > 0; });
}

QString names(const QStringList& names)
{
    QStringList told;
    for (qsizetype i = 0; i < names.size() && i < NamesTold; ++i)
        told << NameLine::isolated(names[i]);
    // Ten names give the first eight and " und 2 weitere"; exactly eight are all told, the last
    // one joined by "und".
    if (names.size() > NamesTold)
        return told.join(QStringLiteral(", ")) + QStringLiteral(" und %1 weitere").arg(names.size() - NamesTold);
    // No names give an empty text, a single name stands without "und".
    if (told.size() < 2)
        return told.join(QString());
    const QString last = told.takeLast();
    return told.join(QStringLiteral(", ")) + QStringLiteral(" und ") + last;
}

QStringList lines(const std::vector<RoomPlayer>& players)
{
    // std::greater puts the largest bonus first.
    std::map<int, std::pair<int, QStringList>, std::greater<>> byBonus; // bonus: jokers, names
    for (const RoomPlayer& p : players)
        if (p.jokerBonus > 0) {
            auto& [jokers, who] = byBonus[p.jokerBonus];
            // Each player overwrites the group's count, so the sentence relies on equal bonuses
            // coming from equal numbers of jokers left.
            jokers = p.jokersLeft();
            who << p.name;
        }
    QStringList said;
    for (const auto& [bonus, group] : byBonus) {
        const bool several = group.second.size() > 1;
        // All four texts go into one arg() call, which replaces in a single pass: a "%1" inside a
        // player's name stays as typed.
        said << QStringLiteral("+%1 %2 %3 nicht gebraucht %4")
                    .arg(Tenths::display(bonus), jokerWords(group.first, several), names(group.second),
                         several ? QStringLiteral("haben") : QStringLiteral("hat"));
    }
    return said;
}

QString rankingChange(const std::vector<RoomPlayer>& players)
{
    const std::vector<RankEntry> before = rankingBeforeBonus(players);
    const std::vector<RankEntry> after = ClassRules::ranking(players, 0);
    QStringList changes;
    // Positions are compared by player id, so changed points alone report nothing. Indexing
    // before[i] needs both rankings to be equally long.
    for (std::size_t i = 0; i < after.size() && i < 3; ++i)
        if (after[i].id != before[i].id)
            changes << QStringLiteral("Platz %1: jetzt %2, vor dem Bonus %3.")
                           .arg(after[i].place)
                           .arg(NameLine::isolated(after[i].name), NameLine::isolated(before[i].name));
    return changes.isEmpty() ? QStringLiteral("Die ersten drei Plätze bleiben, wie sie waren.") : changes.join(QLatin1Char(' '));
}

} // namespace JokerBonusWords
