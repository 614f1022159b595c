// The end of the whole class game as the history keeps it: the game the window stores when the
// twenty rounds are over, written to a real history file and read back, holds the set's rounds,
// every player's answers as the CSV has them and the ranking's places and points; its
// Rückblick counts each round's answers as the room's verdicts did; and nothing of a single
// player's history moves.
#include "classgamerecord.h"
#include "classrun.h"
#include "classrunwindow.h"
#include "gamehistory.h"
#include <algorithm>
#include <map>

using ClassPlan::Move;

namespace {

const QString SetName = QStringLiteral("Klasse 7b");

// How many of the plan's players used a joker in the round.
int plannedJokers(int round)
{
    int jokers = 0;
    for (int i = 0; i < ClassPlan::Players; ++i)
        if (const Move m = ClassPlan::move(i, round); m.plays && m.joker >= 0)
            jokers += 1;
    return jokers;
}

// The best points of the plan's players.
int plannedBest()
{
    int best = 0;
    for (int i = 0; i < ClassPlan::Players; ++i)
        best = std::max(best, ClassPlan::outcome(i).points);
    return best;
}

// "12 von 22 richtig." and, when some played the round without answering, how many did not.
QString plannedNote(int right, int played, int none)
{
    const QString note = QStringLiteral("%1 von %2 richtig.").arg(right).arg(played);
    return none == 0 ? note : none == 1 ? note + QStringLiteral(" 1 ohne Antwort.") : note + QStringLiteral(" %1 ohne Antwort.").arg(none);
}

} // namespace

// The answer the plan has the player choose in a round: A, the wrong one of wrongAnswer(), or
// none (also for a round before the player joined).
std::optional<int> ClassRun::plannedChoice(int player, int round) const
{
    const Move m = ClassPlan::move(player, round);
    if (!m.plays || m.kind == Move::None)
        return std::nullopt;
    return m.kind == Move::Right ? 0 : wrongAnswer(player, round);
}

void ClassRun::expectStoredRounds(const ClassGame& game)
{
    EXPECT_EQ(game.questionSet, SetName);
    ASSERT_EQ(game.rounds.size(), 20u);
    for (int r = 1; r <= 20; ++r) {
        const RoundRecord& stored = game.rounds[std::size_t(r - 1)];
        const ClassQuestion& asked = room.rounds()[std::size_t(r - 1)];
        const SetQuestion& inFile = set->questionsOf(r).value(0);
        EXPECT_EQ(stored.round, r);
        EXPECT_EQ(stored.questionSet, SetName) << r;
        EXPECT_EQ(stored.question, inFile.text) << r;
        EXPECT_EQ(stored.answers, inFile.answers) << r;
        EXPECT_EQ(stored.category, asked.question.category) << r;
        EXPECT_EQ(stored.layout, asked.layout) << r;
    }
    EXPECT_EQ(game.rounds[0].category, QStringLiteral("Unsere Schule"));
    EXPECT_EQ(game.rounds[1].category, QStringLiteral("Musik"));
}

// Each player in the ranking's order, with the plan's place, points, right answers and jokers,
// and per round the answer and tenths of the CSV and the round table's points.
void ClassRun::expectStoredPlayers(const ClassGame& game)
{
    std::map<int, int> playerOfId;
    for (int i = 0; i < ClassPlan::Players; ++i)
        playerOfId[ids[std::size_t(i)]] = i;
    const std::vector<RankEntry> ranking = room.ranking();
    ASSERT_EQ(game.players.size(), std::size_t(ClassPlan::Players));
    ASSERT_EQ(ranking.size(), std::size_t(ClassPlan::Players));
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        const int i = playerOfId.at(ranking[k].id);
        const ClassPlayerResult& p = game.players[k];
        const std::string name = ClassPlan::name(i).toStdString();
        ASSERT_EQ(p.name, ClassPlan::name(i)) << "place in the list " << k + 1;
        EXPECT_EQ(p.place, plannedPlace(i)) << name;
        EXPECT_EQ(p.points, ClassPlan::outcome(i).points) << name;
        EXPECT_EQ(p.rightAnswers, ClassPlan::outcome(i).right) << name;
        ASSERT_EQ(p.answers.size(), 20u) << name;
        int jokersUsed = 0;
        for (int r = 1; r <= 20; ++r) {
            const Move m = ClassPlan::move(i, r);
            const ClassAnswer& a = p.answers[std::size_t(r - 1)];
            jokersUsed += m.plays && m.joker >= 0 ? 1 : 0;
            EXPECT_EQ(a.played, m.plays) << name << ", round " << r;
            EXPECT_EQ(a.chosen, plannedChoice(i, r)) << name << ", round " << r;
            if (a.chosen)
                EXPECT_EQ(a.tenths, m.tenth) << name << ", round " << r;
            EXPECT_EQ(a.pointsWon, ClassPlan::pointsWon(i, r)) << name << ", round " << r;
            EXPECT_EQ(a.jokerUsed, m.plays && m.joker >= 0) << name << ", round " << r;
        }
        EXPECT_EQ(p.jokersLeft, 2 - jokersUsed) << name;
        EXPECT_EQ(p.jokerBonus, p.jokersLeft * ClassPlan::BonusPerJokerLeft) << name;
    }
}

// The Rückblick's line for each round: how many chose A to D, as the room's verdict counted
// them and as the plan has it; how many played it (the late joiner from round 2) and used a joker.
void ClassRun::expectRueckblickCounts(const ClassGame& game)
{
    const std::vector<ClassRoundTally> tallies = ClassRoundTally::of(game);
    ASSERT_EQ(tallies.size(), 20u);
    for (int r = 1; r <= 20; ++r) {
        const ClassRoundTally& t = tallies[std::size_t(r - 1)];
        EXPECT_EQ(t.round.question, set->questionsOf(r).value(0).text) << r;
        EXPECT_EQ(t.counts, countsSeen[std::size_t(r - 1)]) << r;
        EXPECT_EQ(t.counts, plannedCounts(r)) << r;
        EXPECT_EQ(t.played, r == 1 ? 59 : 60) << r;
        EXPECT_EQ(t.jokers, plannedJokers(r)) << r;
    }
}

// The game as the window stores it at its end, in a history file of its own, read back as a
// later start of the game reads it: listed once, as a class game of the set, and whole.
void ClassRun::expectHistoryAgrees()
{
    const QString path = dir.filePath(QStringLiteral("kolibrix-verlauf.sqlite"));
    const QDateTime when(QDate(2027, 3, 15), QTime(9, 45), Qt::UTC);
    GameHistory history(path);
    const SetHighscoreTable::Entries tableBefore = history.highscores(SetName);
    ASSERT_TRUE(history.storeClassGame(ClassGameRecord::of(room, when))) << history.problem().toStdString();

    GameHistory reading(path);
    const std::vector<GameSummary> games = reading.games();
    ASSERT_EQ(games.size(), 1u) << "the class game alone, once";
    EXPECT_TRUE(games[0].classGame);
    EXPECT_EQ(games[0].questionSet, SetName);
    EXPECT_EQ(games[0].players, 60);
    EXPECT_EQ(games[0].when, when);
    EXPECT_EQ(games[0].bestTenths, plannedBest());
    const std::optional<ClassGame> game = reading.classGame(games[0].id);
    ASSERT_TRUE(game);
    EXPECT_EQ(game->when, when);
    expectStoredRounds(*game);
    expectStoredPlayers(*game);
    expectRueckblickCounts(*game);
    expectRueckblickShown(*game);

    expectSingleGamesUntouched(reading, tableBefore);
}

// A single player's history does not see the class game: no name to choose, no question moved
// out of box 0, the set's table still fresh.
void ClassRun::expectSingleGamesUntouched(GameHistory& history, const SetHighscoreTable::Entries& tableBefore)
{
    EXPECT_TRUE(history.players().isEmpty()) << history.players().join(", ").toStdString();
    const std::optional<QuestionBoxes> boxes = history.boxes();
    ASSERT_TRUE(boxes);
    EXPECT_TRUE(boxes->asked().isEmpty()) << boxes->asked().size() << " questions moved out of box 0";
    const SetHighscoreTable::Entries tableAfter = history.highscores(SetName);
    for (std::size_t k = 0; k < tableAfter.size(); ++k) {
        EXPECT_EQ(tableAfter[k].points, tableBefore[k].points) << "place " << k + 1;
        EXPECT_EQ(tableAfter[k].name, tableBefore[k].name) << "place " << k + 1;
        EXPECT_EQ(tableAfter[k].points, QStringLiteral("0")) << "place " << k + 1;
        EXPECT_EQ(tableAfter[k].name, QStringLiteral("No Name")) << "place " << k + 1;
    }
}

// The Rückblick as the window shows the stored game: its line on Statistik, each round's row and
// details, and the ranking beside. The answers' places on the board are the layouts' own
// matter (classhistory_test): here each answer's text with its count, wherever it stands.
void ClassRun::expectRueckblickShown(const ClassGame& game)
{
    ShownRueckblick shown;
    ASSERT_NO_FATAL_FAILURE(showInWindow(game, shown));
    EXPECT_EQ(shown.listed, QStringLiteral("Klassenquiz · 60 Mitspieler"));
    ASSERT_EQ(shown.rowsShown, 20);
    ASSERT_EQ(shown.rounds.size(), 20u);
    for (int r = 1; r <= 20; ++r) {
        const ShownClassRound& row = shown.rounds[std::size_t(r - 1)];
        const SetQuestion& inFile = set->questionsOf(r).value(0);
        const Counts counts = plannedCounts(r);
        const int played = r == 1 ? 59 : 60;
        const int jokers = plannedJokers(r);
        EXPECT_EQ(row.question, inFile.text) << r;
        EXPECT_EQ(row.right, inFile.answers[0]) << r;
        EXPECT_EQ(row.chosen, QStringLiteral("%1 von %2 richtig").arg(counts[0]).arg(played)) << r;
        EXPECT_EQ(row.joker, jokers > 0 ? QString::number(jokers) : QString()) << r;
        EXPECT_EQ(row.tick, counts[0] * 2 >= played) << r; // at least half right
        EXPECT_EQ(row.caption, QStringLiteral("Runde %1 · %2").arg(r).arg(room.rounds()[std::size_t(r - 1)].question.category));
        EXPECT_EQ(row.note, plannedNote(counts[0], played, played - (counts[0] + counts[1] + counts[2] + counts[3]))) << r;
        QStringList expected, seen(row.answersByPlace.begin(), row.answersByPlace.end());
        for (int a = 0; a < 4; ++a)
            expected << QStringLiteral("%1 · %2").arg(inFile.answers[std::size_t(a)]).arg(counts[std::size_t(a)]);
        expected.sort();
        seen.sort();
        EXPECT_EQ(seen, expected) << r;
    }
    expectRankingShown(shown.ranking);
}

// "1. Anna – 120,5 Punkte · 15 richtig · Umlaufzeit 3 ms", in the order of the room's ranking,
// with the round trip the room measured for each phone.
void ClassRun::expectRankingShown(const QStringList& lines)
{
    std::map<int, int> playerOfId;
    for (int i = 0; i < ClassPlan::Players; ++i)
        playerOfId[ids[std::size_t(i)]] = i;
    std::map<int, int> roundTripOfId;
    for (const RoomPlayer& p : room.players())
        roundTripOfId[p.id] = p.roundTripMs;
    const std::vector<RankEntry> ranking = room.ranking();
    ASSERT_EQ(lines.size(), qsizetype(ranking.size()));
    for (std::size_t k = 0; k < ranking.size(); ++k) {
        const int i = playerOfId.at(ranking[k].id);
        const int roundTrip = roundTripOfId.at(ranking[k].id);
        EXPECT_GE(roundTrip, 0) << "every phone answers the room's pings";
        EXPECT_LT(roundTrip, 1000) << "on loopback, however busy";
        EXPECT_EQ(lines[qsizetype(k)], QStringLiteral("%1. %2 – %3 Punkte · %4 richtig · Umlaufzeit %5 ms")
                                           .arg(plannedPlace(i))
                                           .arg(ClassPlan::name(i), ClassPlan::pointsText(ClassPlan::outcome(i).points))
                                           .arg(ClassPlan::outcome(i).right)
                                           .arg(roundTrip));
    }
}
