/*
 * Turns the stored games into the numbers, lists and shares that a statistics view needs, mostly
 * with aggregate SELECTs. One Figures object carries the filter and a single query through the
 * helpers, so each result must be read before the next statement runs. compute() first fills what
 * needs no database, returns just that when there is no connection, and otherwise adds the key
 * figures, the categories, the last points and finally the lists that GameHistory supplies itself.
 */
#include "historystatistics.h"
#include "gamefilter.h"
#include "gamehistory.h"
#include "roundtable.h"
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// A query of text put together from fixed pieces for the chosen games, whose name and set are
// bound, never written in.
class Figures {
public:
    Figures(QSqlDatabase& db, const GameFilter& filter) : query_(db), filter_(filter) { query_.setForwardOnly(true); }

    // Values bind by position: the filter's come first, so placeholders for `more` must stand
    // after the filter's in the text. The returned reference is the shared query, and the next
    // run() replaces its rows.
    QSqlQuery& run(const QString& sql, std::initializer_list<QVariant> more = {})
    {
        query_.prepare(sql);
        filter_.bind(query_);
        for (const QVariant& value : more)
            query_.addBindValue(value);
        if (!query_.exec())
            query_.finish(); // no rows: the figure stays at nothing
        return query_;
    }
    // The first column of the first row, 0 without one.
    int number(const QString& sql)
    {
        QSqlQuery& q = run(sql);
        return q.next() ? q.value(0).toInt() : 0;
    }
    const GameFilter& filter() const { return filter_; }

private:
    QSqlQuery query_;
    // Held by reference, so the filter must outlive this object; compute() declares it first.
    const GameFilter& filter_;
};

// Different questions: Kolibrix's by number (a set's rounds have none), a set's by its text.
// For one set only its own questions count, not Kolibrix's in the rounds it does not cover.
int questionsMet(Figures& figures)
{
    const GameFilter& filter = figures.filter();
    const QuestionChoice::Kind kind = filter.questions().kind();
    int met = 0;
    if (kind != QuestionChoice::Kind::Set)
        met += figures.number(QStringLiteral("SELECT COUNT(DISTINCT r.question) FROM ")
                              + filter.rounds(QStringLiteral("r.question > 0")));
    if (kind != QuestionChoice::Kind::Kolibrix)
        met += figures.number(
            QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT q.question_set, q.question_text FROM ")
            + filter.rounds(QStringLiteral("r.question = 0 AND q.question_set <> ''"), true)
            + QStringLiteral(")"));
    return met;
}

void readKeyFigures(Figures& figures, HistoryStatistics& s)
{
    const QString where = figures.filter().where();
    // Without games TOTAL still gives 0 but MAX gives NULL, hence the COALESCE. Points of 10, 20
    // and 60 total 90, an average of 30.
    QSqlQuery& q = figures.run(
        QStringLiteral("SELECT COUNT(*), TOTAL(outcome = 'won'), COALESCE(MAX(points), 0), TOTAL(points) FROM games g")
        + where);
    if (q.next()) {
        s.games = q.value(0).toInt();
        s.won = q.value(1).toInt();
        s.bestPoints = q.value(2).toInt();
        s.averagePoints = s.games > 0 ? q.value(3).toDouble() / s.games : 0.0;
    }
    // This reuses the query behind q, so q's row has to be read by now. With games ending in
    // rounds 5, 5, 9 and 9 the result is 9.
    s.commonRound = figures.number(QStringLiteral("SELECT round_reached FROM games g") + where
                                   + QStringLiteral(" GROUP BY round_reached ORDER BY COUNT(*) DESC, round_reached DESC LIMIT 1"));
    s.questionsMet = questionsMet(figures);
}

void readCategories(Figures& figures, HistoryStatistics& s)
{
    // A time-out has NULL in chosen, which TOTAL skips: answers 0, 2 and NULL count as asked 3,
    // right 1.
    QSqlQuery& q = figures.run(QStringLiteral("SELECT r.round, COUNT(*), TOTAL(r.chosen = 0) FROM ")
                               + figures.filter().rounds() + QStringLiteral(" GROUP BY r.round"));
    while (q.next()) {
        const int round = q.value(0).toInt();
        // The round comes from the file and becomes an array index below, so one out of range is
        // passed over.
        if (round < 1 || round > RoundTable::Rounds)
            continue;
        s.categories[std::size_t(round - 1)].asked = q.value(1).toInt();
        s.categories[std::size_t(round - 1)].right = q.value(2).toInt();
    }
}

void readLastPoints(Figures& figures, HistoryStatistics& s, int lastGames)
{
    // Ids grow with each stored game, so descending order makes LIMIT keep the newest.
    QSqlQuery& q = figures.run(QStringLiteral("SELECT points FROM games g") + figures.filter().where()
                                   + QStringLiteral(" ORDER BY id DESC LIMIT ?"),
                               {lastGames});
    while (q.next())
        s.lastPoints.push_back(q.value(0).toInt());
    std::reverse(s.lastPoints.begin(), s.lastPoints.end());
}

} // namespace

HistoryStatistics HistoryStatistics::compute(GameHistory& history, const QString& player, int lastGames,
                                             const QuestionChoice& questions)
{
    HistoryStatistics s;
    s.player = player;
    s.questions = questions;
    s.problem = history.problem();
    // Done before the connection check, so even without a history every category has its round and
    // name, with zero counts.
    for (int round = 1; round <= RoundTable::Rounds; ++round)
        s.categories[std::size_t(round - 1)] = {round, RoundTable::category(round), 0, 0};
    QSqlDatabase* db = history.reading();
    if (!db)
        return s;
    const GameFilter filter(player, questions);
    Figures figures(*db, filter);
    readKeyFigures(figures, s);
    readCategories(figures, s);
    readLastPoints(figures, s, lastGames);
    s.gameList = history.games(player, questions);
    s.players = history.players();
    s.sets = history.playedSets();
    return s;
}
