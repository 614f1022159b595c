/*
 * Writes a class game across several tables and puts it together again. store() inserts the game's
 * own row first, because its new id keys the rows of the rounds, players, answers and teams that
 * follow. read() goes the same way back and fills one ClassGame step by step. The tables know a
 * player by position, the index in the players vector plus 1, so the players must be read before
 * the answers and teams that are attached to them. When a statement fails in store(), the rows
 * already written are left for the caller's transaction to undo.
 */
#include "classgametable.h"
#include "boundtext.h"
#include "classteamtable.h"
#include "shownquestions.h"
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// No value becomes a typed NULL and not 0, because 0 is a real choice: answer A.
QVariant nullable(const std::optional<int>& value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

// A round trip not measured is NULL, as for the games kept before it was.
QVariant roundTripValue(int ms) { return ms >= 0 ? QVariant(ms) : QVariant(QMetaType::fromType<int>()); }

// Packs the four flags into one number with answer A in the lowest bit: B and D removed give 2 + 8
// = 10. removedOf() relies on the same order.
int bitsOf(const std::array<bool, 4>& removed)
{
    int bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= removed[std::size_t(i)] ? 1 << i : 0;
    return bits;
}

// Undoes bitsOf(): 10 is binary 1010, so B and D come out true. Bits above the fourth are ignored.
std::array<bool, 4> removedOf(int bits)
{
    std::array<bool, 4> removed{};
    for (int i = 0; i < 4; ++i)
        removed[std::size_t(i)] = (bits >> i) & 1;
    return removed;
}

bool insertRounds(QSqlDatabase& db, qint64 gameId, const std::vector<RoundRecord>& rounds)
{
    ShownQuestions shown(db);
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO class_rounds (class_game, round, category, shown, layout) "
                                 "VALUES (?, ?, ?, ?, ?)"));
    for (const RoundRecord& r : rounds) {
        // The round's row keeps only the id of its question. An id of 0 means there is nothing to
        // refer to, so the whole store fails.
        const qint64 shownId = shown.idOf(r);
        if (shownId == 0)
            return false;
        // Values are bound by position, so this list must keep the order of the columns in the
        // statement. After exec() the next addBindValue() starts at the first placeholder again,
        // which lets one prepared statement serve all the rounds.
        for (const QVariant& value : {QVariant(gameId), QVariant(r.round), boundText(r.category), QVariant(shownId),
                                      QVariant(r.layout)})
            query.addBindValue(value);
        if (!query.exec())
            return false;
    }
    return true;
}

// Works on the statement insertPlayers() has prepared, so it is prepared once for all players. An
// answer's round number is its index plus 1, which is why the vector needs an entry even for
// rounds not played.
bool insertAnswers(QSqlQuery& query, qint64 gameId, int position, const std::vector<ClassAnswer>& answers)
{
    for (std::size_t r = 0; r < answers.size(); ++r) {
        const ClassAnswer& a = answers[r];
        for (const QVariant& value : {QVariant(gameId), QVariant(position), QVariant(int(r) + 1), QVariant(int(a.played)),
                                      nullable(a.played ? a.chosen : std::nullopt), QVariant(a.tenths),
                                      QVariant(a.pointsWon), QVariant(int(a.jokerUsed)), QVariant(bitsOf(a.removed)),
                                      a.guess ? QVariant(*a.guess) : QVariant(QMetaType::fromType<double>())})
            query.addBindValue(value);
        if (!query.exec())
            return false;
    }
    return true;
}

bool insertPlayers(QSqlDatabase& db, qint64 gameId, const std::vector<ClassPlayerResult>& players)
{
    QSqlQuery player(db), answer(db);
    player.prepare(QStringLiteral("INSERT INTO class_players (class_game, position, name, place, points_tenths, "
                                  "right_answers, jokers_left, joker_bonus_tenths, round_trip_ms) "
                                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    answer.prepare(QStringLiteral("INSERT INTO class_answers (class_game, position, round, played, chosen, "
                                  "clock_tenths, points_tenths, joker, removed, guess) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (std::size_t i = 0; i < players.size(); ++i) {
        const ClassPlayerResult& p = players[i];
        // The position identifies the player within the game, since the place cannot: two players
        // with equal points may share place 1, but they have positions 1 and 2.
        const int position = int(i) + 1;
        for (const QVariant& value : {QVariant(gameId), QVariant(position), boundText(p.name), QVariant(p.place),
                                      QVariant(p.points), QVariant(p.rightAnswers), QVariant(p.jokersLeft),
                                      QVariant(p.jokerBonus), roundTripValue(p.roundTripMs)})
            player.addBindValue(value);
        if (!player.exec() || !insertAnswers(answer, gameId, position, p.answers))
            return false;
    }
    return true;
}

bool readRounds(QSqlDatabase& db, ClassGame& game)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The left join keeps a round even when its question is not found in shown. It then comes back
    // with empty texts, and the rounds after it stay in step with the players' answers, which are
    // matched by index.
    query.prepare(QStringLiteral("SELECT r.round, r.category, r.layout, q.question_set, q.number, q.question_text, "
                                 "q.answer_a, q.answer_b, q.answer_c, q.answer_d, ") + ShownQuestions::kindColumns("q", nullptr) +
                  QStringLiteral(" FROM class_rounds r LEFT JOIN shown q ON q.id = r.shown WHERE r.class_game = ? ORDER BY r.round"));
    query.addBindValue(game.id);
    if (!query.exec())
        return false;
    while (query.next()) {
        RoundRecord r;
        r.round = query.value(0).toInt();
        r.category = query.value(1).toString();
        r.layout = query.value(2).toInt();
        r.questionSet = query.value(3).toString();
        r.questionNumber = query.value(4).toInt();
        r.question = query.value(5).toString();
        for (int i = 0; i < 4; ++i)
            r.answers[std::size_t(i)] = query.value(6 + i).toString();
        // The ten columns named in the select have the indexes 0 to 9, so those of the kind begin
        // at 10. A column added before them moves this number.
        ShownQuestions::readKind(query, 10, r);
        game.rounds.push_back(r);
    }
    return true;
}

bool readAnswers(QSqlDatabase& db, ClassGame& game)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The round is used for sorting but not selected: the order of the rows alone decides which
    // index, and so which round, an answer gets.
    query.prepare(QStringLiteral("SELECT position, played, chosen, clock_tenths, points_tenths, joker, removed, guess "
                                 "FROM class_answers WHERE class_game = ? ORDER BY position, round"));
    query.addBindValue(game.id);
    if (!query.exec())
        return false;
    while (query.next()) {
        // A negative number turns into a very large one in the unsigned type, so the upper check
        // rejects it too. An answer whose position fits no player is skipped, and the reading goes
        // on.
        const std::size_t position = std::size_t(query.value(0).toInt());
        if (position < 1 || position > game.players.size())
            continue;
        ClassAnswer a;
        a.played = query.value(1).toInt() != 0;
        // NULL has to be asked for first: toInt() would turn it into 0, and a missing answer would
        // count as the right one.
        if (!query.isNull(2))
            a.chosen = query.value(2).toInt();
        a.tenths = query.value(3).toInt();
        a.pointsWon = query.value(4).toInt();
        a.jokerUsed = query.value(5).toInt() != 0;
        a.removed = removedOf(query.value(6).toInt());
        if (!query.isNull(7))
            a.guess = query.value(7).toDouble();
        game.players[position - 1].answers.push_back(a);
    }
    return true;
}

bool readPlayers(QSqlDatabase& db, ClassGame& game)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT name, place, points_tenths, right_answers, jokers_left, joker_bonus_tenths, "
                                 "round_trip_ms FROM class_players WHERE class_game = ? ORDER BY position"));
    query.addBindValue(game.id);
    if (!query.exec())
        return false;
    while (query.next()) {
        // The empty braces stand for the answers, which readAnswers() adds once all players are in
        // the list. The team stays 0 until ClassTeamTable::read() sets it.
        game.players.push_back({query.value(0).toString(), query.value(1).toInt(), query.value(2).toInt(),
                                query.value(3).toInt(), query.value(4).toInt(), query.value(5).toInt(), {}});
        // A negative number in the file becomes 0, so that -1 keeps its one meaning, not known.
        game.players.back().roundTripMs = query.isNull(6) ? -1 : std::max(0, query.value(6).toInt());
    }
    return readAnswers(db, game);
}

} // namespace

namespace ClassGameTable {

bool store(QSqlDatabase& db, const ClassGame& game)
{
    // Asked before the first insert, so a game that is not whole leaves no rows behind.
    if (!game.complete())
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO class_games (played, question_set, players, ended_early) VALUES (?, ?, ?, ?)"));
    query.addBindValue(game.when.toMSecsSinceEpoch());
    query.addBindValue(boundText(game.questionSet));
    query.addBindValue(int(game.players.size()));
    query.addBindValue(int(game.endedEarly));
    if (!query.exec())
        return false;
    // The caller's game is const and does not learn this id; it is used here to key the other
    // tables' rows.
    const qint64 id = query.lastInsertId().toLongLong();
    return insertRounds(db, id, game.rounds) && insertPlayers(db, id, game.players) && ClassTeamTable::store(db, id, game);
}

std::optional<ClassGame> read(QSqlDatabase& db, qint64 id)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT played, question_set, ended_early FROM class_games WHERE id = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return std::nullopt;
    ClassGame game;
    game.id = id;
    game.when = QDateTime::fromMSecsSinceEpoch(query.value(0).toLongLong(), Qt::UTC);
    game.questionSet = query.value(1).toString();
    game.endedEarly = query.value(2).toInt() != 0;
    // The values are copied out by now, so the statement is released before others run on the same
    // connection.
    query.finish();
    if (!readRounds(db, game) || !readPlayers(db, game) || !ClassTeamTable::read(db, game))
        return std::nullopt;
    return game;
}

// The best points and the number of rounds come from subqueries for each game: joining players and
// rounds in one query would multiply their rows. A query that fails gives an empty list, just as
// when there are no games.
std::vector<GameSummary> summaries(QSqlDatabase& db, const QuestionChoice& questions)
{
    std::vector<GameSummary> list;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool all = questions.kind() == QuestionChoice::Kind::All;
    query.prepare(QStringLiteral("SELECT g.id, g.played, g.question_set, g.players, g.ended_early, "
                                 "(SELECT MAX(points_tenths) FROM class_players p WHERE p.class_game = g.id), "
                                 "(SELECT COUNT(*) FROM class_rounds r WHERE r.class_game = g.id) "
                                 "FROM class_games g")
                  + (all ? QString() : QStringLiteral(" WHERE g.question_set = ?")) + QStringLiteral(" ORDER BY g.id DESC"));
    // Bound only when the WHERE with its placeholder was added above; the statement for all games
    // has none to take a value.
    if (!all)
        query.addBindValue(boundText(questions.setName())); // '' for Kolibrix's own
    if (!query.exec())
        return list;
    while (query.next()) {
        GameSummary s;
        s.id = query.value(0).toLongLong();
        s.when = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
        s.questionSet = query.value(2).toString();
        s.players = query.value(3).toInt();
        s.endedEarly = query.value(4).toInt() != 0;
        s.bestTenths = query.value(5).toInt();
        // The number of stored rounds serves as the round reached: a game ended early after 7
        // rounds shows 7.
        s.roundReached = query.value(6).toInt();
        s.classGame = true;
        list.push_back(s);
    }
    return list;
}

// Games with Kolibrix's own questions are stored under '' and left out here. A failed query gives
// an empty list too.
QStringList playedSets(QSqlDatabase& db)
{
    QStringList sets;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT DISTINCT question_set FROM class_games WHERE question_set <> ''")))
        while (query.next())
            sets.append(query.value(0).toString());
    return sets;
}

// Rows that carry a game's id go before the games themselves, so a failure midway leaves no such
// row without its game. The questions in shown are not touched here.
bool clear(QSqlDatabase& db)
{
    if (!ClassTeamTable::clear(db))
        return false;
    QSqlQuery query(db);
    // A table name cannot be a bound value, so it is put into the text; the names come only from
    // this fixed list.
    for (const char* table : {"class_answers", "class_players", "class_rounds", "class_games"})
        if (!query.exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table))))
            return false;
    return true;
}

} // namespace ClassGameTable
