#include "classgamerecord.h"
#include "classroom.h"
#include <algorithm>

namespace {

RoundRecord roundOf(int round, const ClassQuestion& asked)
{
    RoundRecord r;
    r.round = round;
    r.category = asked.question.category;
    r.questionSet = asked.question.set;
    r.questionNumber = asked.question.fromBank() ? asked.question.number : 0;
    r.question = asked.question.text;
    r.answers = asked.question.answers;
    r.layout = asked.layout;
    return r;
}

ClassPlayerResult resultOf(const RoomPlayer& p, int place)
{
    ClassPlayerResult result{p.name, place, p.points, p.rightAnswers(), p.jokersLeft(), p.jokerBonus, {}};
    for (const PlayerRound& r : p.rounds)
        result.answers.push_back({r.played, r.chosen, r.tenths, r.pointsWon, r.jokerUsed, r.removed});
    result.roundTripMs = p.roundTripMs;
    return result;
}

} // namespace

namespace ClassGameRecord {

ClassGame of(const ClassRoom& room, const QDateTime& when)
{
    ClassGame game;
    game.when = when.toUTC();
    game.endedEarly = room.endedEarly();
    const std::vector<ClassQuestion>& rounds = room.rounds();
    for (std::size_t i = 0; i < rounds.size(); ++i) {
        game.rounds.push_back(roundOf(int(i) + 1, rounds[i]));
        // A set plays the rounds it covers; Kolibrix's own fill the others.
        if (game.questionSet.isEmpty())
            game.questionSet = rounds[i].question.set;
    }
    const std::vector<RoomPlayer> players = room.players();
    for (const RankEntry& e : room.ranking()) {
        const auto p = std::find_if(players.begin(), players.end(), [&e](const RoomPlayer& q) { return q.id == e.id; });
        if (p != players.end())
            game.players.push_back(resultOf(*p, e.place));
    }
    return game;
}

} // namespace ClassGameRecord
