#include "historystatistics.h"
#include "gamehistory.h"
#include "roundtable.h"
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// A query of fixed text for everyone or for one player, whose name is bound, never written in.
class Figures {
public:
    Figures(QSqlDatabase& db, const QString& player) : query_(db), player_(player) { query_.setForwardOnly(true); }

    QSqlQuery& run(const char* forAll, const char* forOnePlayer, std::initializer_list<QVariant> more = {})
    {
        query_.prepare(QString::fromLatin1(player_.isEmpty() ? forAll : forOnePlayer));
        if (!player_.isEmpty())
            query_.addBindValue(player_);
        for (const QVariant& value : more)
            query_.addBindValue(value);
        if (!query_.exec())
            query_.finish(); // no rows: the figure stays at nothing
        return query_;
    }

private:
    QSqlQuery query_;
    QString player_;
};

void readKeyFigures(Figures& figures, HistoryStatistics& s)
{
    QSqlQuery& q = figures.run(
        "SELECT COUNT(*), TOTAL(outcome = 'won'), COALESCE(MAX(points), 0), TOTAL(points) FROM games",
        "SELECT COUNT(*), TOTAL(outcome = 'won'), COALESCE(MAX(points), 0), TOTAL(points) FROM games WHERE player = ?");
    if (q.next()) {
        s.games = q.value(0).toInt();
        s.won = q.value(1).toInt();
        s.bestPoints = q.value(2).toInt();
        s.averagePoints = s.games > 0 ? q.value(3).toDouble() / s.games : 0.0;
    }
    QSqlQuery& common = figures.run(
        "SELECT round_reached FROM games GROUP BY round_reached ORDER BY COUNT(*) DESC, round_reached DESC LIMIT 1",
        "SELECT round_reached FROM games WHERE player = ? GROUP BY round_reached "
        "ORDER BY COUNT(*) DESC, round_reached DESC LIMIT 1");
    if (common.next())
        s.commonRound = common.value(0).toInt();
    QSqlQuery& met = figures.run(
        "SELECT COUNT(DISTINCT question) FROM rounds",
        "SELECT COUNT(DISTINCT r.question) FROM rounds r JOIN games g ON g.id = r.game WHERE g.player = ?");
    if (met.next())
        s.questionsMet = met.value(0).toInt();
}

void readCategories(Figures& figures, HistoryStatistics& s)
{
    QSqlQuery& q = figures.run(
        "SELECT round, COUNT(*), TOTAL(chosen = 0) FROM rounds GROUP BY round",
        "SELECT r.round, COUNT(*), TOTAL(r.chosen = 0) FROM rounds r JOIN games g ON g.id = r.game "
        "WHERE g.player = ? GROUP BY r.round");
    while (q.next()) {
        const int round = q.value(0).toInt();
        if (round < 1 || round > RoundTable::Rounds)
            continue;
        s.categories[std::size_t(round - 1)].asked = q.value(1).toInt();
        s.categories[std::size_t(round - 1)].right = q.value(2).toInt();
    }
}

void readLastPoints(Figures& figures, HistoryStatistics& s, int lastGames)
{
    QSqlQuery& q = figures.run("SELECT points FROM games ORDER BY id DESC LIMIT ?",
                               "SELECT points FROM games WHERE player = ? ORDER BY id DESC LIMIT ?", {lastGames});
    while (q.next())
        s.lastPoints.push_back(q.value(0).toInt());
    std::reverse(s.lastPoints.begin(), s.lastPoints.end());
}

} // namespace

HistoryStatistics HistoryStatistics::compute(GameHistory& history, const QString& player, int lastGames)
{
    HistoryStatistics s;
    s.player = player;
    s.problem = history.problem();
    for (int round = 1; round <= RoundTable::Rounds; ++round)
        s.categories[std::size_t(round - 1)] = {round, RoundTable::category(round), 0, 0};
    QSqlDatabase* db = history.reading();
    if (!db)
        return s;
    Figures figures(*db, player);
    readKeyFigures(figures, s);
    readCategories(figures, s);
    readLastPoints(figures, s, lastGames);
    s.gameList = history.games(player);
    s.players = history.players();
    return s;
}
