/*
 * Builds the ClassGame that the history stores, either from a room still open or from a RoomRecord
 * read back. Both ways go through gameOf, which numbers the rounds from 1 and lets the ranking
 * decide which players come in and in what order. Each `of` then adds what gameOf leaves out,
 * endedEarly and the teams. The room or record is only read.
 */
#include "classgamerecord.h"
#include "classroom.h"
#include "teampoints.h"
#include "classrules.h"
#include <algorithm>

namespace {

RoundRecord roundOf(int round, const ClassQuestion& asked)
{
    RoundRecord r;
    r.round = round;
    r.category = asked.question.category;
    r.questionSet = asked.question.set;
    // A question that is not from the bank is stored with number 0, whatever number it carries.
    r.questionNumber = asked.question.fromBank() ? asked.question.number : 0;
    r.question = asked.question.text;
    r.answers = asked.question.answers;
    r.layout = asked.layout;
    r.kind = asked.question.kind;
    r.estimate = asked.question.estimate;
    return r;
}

ClassPlayerResult resultOf(const RoomPlayer& p, int place)
{
    // Filled by position, so the order must match the fields of ClassPlayerResult; the empty
    // braces are the answers, added below.
    ClassPlayerResult result{p.name, place, p.points, p.rightAnswers(), p.jokersLeft(), p.jokerBonus, {}};
    for (const PlayerRound& r : p.rounds)
        result.answers.push_back({r.played, r.chosen, r.tenths, r.pointsWon, r.jokerUsed, r.removed, r.guess});
    result.roundTripMs = p.roundTripMs;
    result.team = p.team;
    return result;
}

// The rounds and players given, the players in the order of `ranking`.
ClassGame gameOf(const std::vector<ClassQuestion>& rounds, const std::vector<RoomPlayer>& players,
                 const std::vector<RankEntry>& ranking, const QDateTime& when)
{
    ClassGame game;
    game.when = when.toUTC();
    for (std::size_t i = 0; i < rounds.size(); ++i)
        game.rounds.push_back(roundOf(int(i) + 1, rounds[i]));
    // A set plays the rounds it covers; Kolibrix's own fill the others.
    game.questionSet = questionSetOf(rounds);
    // A player without a ranking entry is left out, and an entry whose id matches no player is
    // skipped.
    for (const RankEntry& e : ranking) {
        const auto p = std::find_if(players.begin(), players.end(), [&e](const RoomPlayer& q) { return q.id == e.id; });
        if (p != players.end())
            game.players.push_back(resultOf(*p, e.place));
    }
    return game;
}

} // namespace

namespace ClassGameRecord {

ClassGame of(const ClassRoom& room, const QDateTime& when)
{
    ClassGame game = gameOf(room.rounds(), room.players(), room.ranking(), when);
    game.endedEarly = room.endedEarly();
    for (const TeamRankEntry& t : room.teamRanking())
        game.teams.push_back({t.team, t.name, t.colour, t.place, t.points});
    return game;
}

ClassGame of(const RoomRecord& record, const QDateTime& when)
{
    const std::size_t judged = std::size_t(record.roundsJudged);
    // Needs roundsJudged between 0 and the number of rounds. With five rounds opened and four
    // judged, rounds 1 to 4 are copied and endedEarly becomes true (4 < 5).
    const std::vector<ClassQuestion> rounds(record.rounds.begin(), record.rounds.begin() + std::ptrdiff_t(judged));
    std::vector<RoomPlayer> players;
    for (const Roster::Seat& s : record.seats) {
        players.push_back(s.player);
        // Cuts off a round that was open but not judged, and fills up a shorter list with default
        // rounds, so that each player's answers match the game's rounds one to one.
        players.back().rounds.resize(judged);
    }
    ClassGame game = gameOf(rounds, players, ClassRules::ranking(players, record.roundsJudged, record.scoring), when);
    game.endedEarly = judged < record.rounds.size(); // ended where the computer went down
    for (const TeamRankEntry& t : TeamPoints::ranking(record.teams, players, 0))
        game.teams.push_back({t.team, t.name, t.colour, t.place, t.points});
    return game;
}

} // namespace ClassGameRecord
