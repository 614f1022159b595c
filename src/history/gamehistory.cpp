/*
 * Translates between the game's records and rows in one SQLite file. A call that needs the
 * database asks reading() or writing() first, and answers with an empty list, a fallback or false
 * when the file's state does not allow it. Writes of several statements run between BEGIN
 * IMMEDIATE and COMMIT, with ROLLBACK on failure; the private insert helpers open no transaction
 * of their own and rely on store() for it. The outcome of storing a game is remembered in
 * lastWriteFailed_, which then steers both problem() and the question counts.
 */
#include "gamehistory.h"
#include "boundtext.h"
#include "boxtable.h"
#include "classgametable.h"
#include "classroomtable.h"
#include "gamefilter.h"
#include "shownquestions.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// These words must stay within the CHECK on games.outcome, or the insert fails and the game is
// rolled back. Lost leaves the switch for the shared return at the end.
const char* outcomeText(PlayedGame::Outcome outcome)
{
    switch (outcome) {
    case PlayedGame::Outcome::Won: return "won";
    case PlayedGame::Outcome::TimedOut: return "timeout";
    case PlayedGame::Outcome::Lost: break;
    }
    return "lost";
}

// The inverse of outcomeText(); a text that is neither "won" nor "timeout" reads as Lost.
PlayedGame::Outcome outcomeFrom(const QString& text)
{
    if (text == QLatin1String("won"))
        return PlayedGame::Outcome::Won;
    return text == QLatin1String("timeout") ? PlayedGame::Outcome::TimedOut : PlayedGame::Outcome::Lost;
}

// Both lists newest first; a class game stands before a single game that ended at the same moment.
std::vector<GameSummary> withClassGames(std::vector<GameSummary> single, const std::vector<GameSummary>& klass)
{
    std::vector<GameSummary> all;
    all.reserve(single.size() + klass.size());
    // On equal times std::merge takes from its first range, so klass has to be passed first to
    // keep the promised order. The comparison is "later than" because both lists run downwards in
    // time.
    std::merge(klass.begin(), klass.end(), single.begin(), single.end(), std::back_inserter(all),
               [](const GameSummary& a, const GameSummary& b) { return a.when > b.when; });
    return all;
}

// Packs the flags into one integer, bit 0 for the first answer: with the second and fourth removed
// the result is 2 + 8 = 10. roundFrom() unpacks it the same way.
int removedBits(const std::array<bool, 4>& removed)
{
    int bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= removed[std::size_t(i)] ? 1 << i : 0;
    return bits;
}

// A round as rounds() selects it, its texts as they were shown.
RoundRecord roundFrom(const QSqlQuery& query)
{
    // The column numbers below follow the SELECT in rounds(); a column added or moved there has to
    // be moved here too.
    RoundRecord r;
    r.round = query.value(0).toInt();
    r.category = query.value(1).toString();
    r.questionNumber = query.value(2).toInt();
    // NULL means no answer was chosen. toInt() would turn it into 0, which stands for answer A,
    // the right one, so the field is left empty instead.
    if (!query.isNull(3))
        r.chosen = query.value(3).toInt();
    r.jokerUsed = query.value(4).toInt() != 0;
    for (int i = 0; i < 4; ++i)
        r.removed[std::size_t(i)] = (query.value(5).toInt() >> i) & 1;
    r.pointsWon = query.value(6).toInt();
    r.tenths = query.value(7).toInt();
    r.questionSet = query.value(8).toString();
    r.question = query.value(9).toString();
    for (int i = 0; i < 4; ++i)
        r.answers[std::size_t(i)] = query.value(10 + i).toString();
    r.layout = query.value(14).toInt();
    // The kind's columns stand last in the SELECT, from position 15 on, so their number can change
    // without shifting the ones above.
    ShownQuestions::readKind(query, 15, r);
    return r;
}

} // namespace

QString GameHistory::besideScoreFile(const QString& scoreFile)
{
    return QFileInfo(scoreFile).dir().filePath(FileName);
}

GameHistory::GameHistory(const QString& path) : file_(path) {}

// Hands out file_'s own connection, so the pointer must not outlive this object.
// HistoryFile::open() remembers its first result: a file that could not be opened then is not
// tried again by later calls.
QSqlDatabase* GameHistory::reading()
{
    const HistoryFile::State state = file_.open();
    return state == HistoryFile::State::Writable || state == HistoryFile::State::ReadOnly ? &file_.database() : nullptr;
}

bool GameHistory::writing() { return file_.open() == HistoryFile::State::Writable; }

QString GameHistory::problem()
{
    switch (file_.open()) {
    case HistoryFile::State::ReadOnly:
        return QStringLiteral("Dieser Verlauf stammt von einer neueren Version des Spiels; neue Spiele kommen nicht hinzu.");
    case HistoryFile::State::Writable:
        // A writable file still counts as a problem after a failed store and falls through to the
        // message below; the next game stored successfully clears it.
        if (!lastWriteFailed_)
            return QString();
        [[fallthrough]];
    default:
        return QStringLiteral("Der Verlauf kann hier nicht gespeichert werden.");
    }
}

bool GameHistory::store(const PlayedGame& game)
{
    // Reset before the first possible return, so a game that is not stored cannot show the place
    // of the one before it.
    enteredPlace_ = 0;
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    // IMMEDIATE takes the write lock before anything else: another copy storing its game makes
    // this one wait, at most the busy timeout, and then it goes in whole.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        lastWriteFailed_ = true;
        return false;
    }
    // The steps stop at the first failure, and COMMIT is reached only when game, rounds, boxes and
    // set table have all gone in.
    if (!insertGame(game) || !BoxTable::answerRounds(file_.database(), game.rounds) || !enterSetTable(game)
        || !query.exec(QStringLiteral("COMMIT"))) {
        // A failed COMMIT can leave the transaction open, and the next BEGIN on this connection
        // would then be refused. enterSetTable() may already have noted a place, which is undone
        // with the rows.
        query.exec(QStringLiteral("ROLLBACK"));
        enteredPlace_ = 0;
        lastWriteFailed_ = true;
        return false;
    }
    lastWriteFailed_ = false;
    return true;
}

bool GameHistory::storeClassGame(const ClassGame& game)
{
    // An incomplete game is turned away without setting lastWriteFailed_, since nothing went wrong
    // with the file.
    if (!game.complete() || !writing())
        return false;
    QSqlQuery query(file_.database());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        lastWriteFailed_ = true;
        return false;
    }
    if (!ClassGameTable::store(file_.database(), game) || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        lastWriteFailed_ = true;
        return false;
    }
    lastWriteFailed_ = false;
    return true;
}

// A failure here leaves lastWriteFailed_ alone, so problem() stays quiet and the question counts
// stay in use.
bool GameHistory::storeClassRoom(const QByteArray& record)
{
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!ClassRoomTable::store(file_.database(), record, QDateTime::currentDateTimeUtc())
        || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}

std::optional<QByteArray> GameHistory::classRoom(qint64 maxBytes)
{
    if (!writing()) // a room that cannot be kept on cannot be offered either
        return std::nullopt;
    const std::optional<ClassRoomTable::Kept> kept = ClassRoomTable::read(file_.database(), maxBytes);
    // Only the record is passed on. A kept room with an empty record still gives a value, which
    // differs from no room at all.
    return kept ? std::optional<QByteArray>(kept->record) : std::nullopt;
}

bool GameHistory::clearClassRoom() { return writing() && ClassRoomTable::clear(file_.database()); }

std::optional<ClassGame> GameHistory::classGame(qint64 id)
{
    QSqlDatabase* db = reading();
    return db ? ClassGameTable::read(*db, id) : std::nullopt;
}

bool GameHistory::insertGame(const PlayedGame& game)
{
    QSqlQuery query(file_.database());
    query.prepare(QStringLiteral("INSERT INTO games (played, player, outcome, score_tenths, points, jokers_left, "
                                 "round_reached, question_set) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(game.when.toMSecsSinceEpoch());
    query.addBindValue(boundText(game.player));
    query.addBindValue(QString::fromLatin1(outcomeText(game.outcome)));
    query.addBindValue(game.scoreTenths);
    query.addBindValue(game.points);
    query.addBindValue(game.jokersLeft);
    query.addBindValue(game.roundReached());
    query.addBindValue(boundText(game.questionSet));
    // The new row's id ties the rounds to their game, so it is read only after the insert has
    // succeeded.
    return query.exec() && insertRounds(query.lastInsertId().toLongLong(), game.rounds);
}

bool GameHistory::insertRounds(qint64 gameId, const std::vector<RoundRecord>& rounds)
{
    // The statement is prepared once and its places are filled anew for each round; the
    // addBindValue() calls must keep the order of the column list.
    ShownQuestions shown(file_.database());
    QSqlQuery query(file_.database());
    query.prepare(QStringLiteral("INSERT INTO rounds (game, round, category, question, chosen, joker, removed, "
                                 "points_tenths, clock_tenths, shown, layout, guess) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const RoundRecord& r : rounds) {
        const qint64 shownId = shown.idOf(r);
        // An id of 0 means the question could not be kept; returning false makes store() roll back
        // the whole game.
        if (shownId == 0)
            return false;
        query.addBindValue(gameId);
        query.addBindValue(r.round);
        query.addBindValue(boundText(r.category));
        // Only a question from the bank keeps its number. Question 7 of a player's set is stored
        // as 0, or it would pass for the bank's number 7.
        query.addBindValue(r.questionSet.isEmpty() ? r.questionNumber : 0);
        // A typed null QVariant is bound as NULL, which roundFrom() tells apart from a chosen 0.
        query.addBindValue(r.chosen ? QVariant(*r.chosen) : QVariant(QMetaType::fromType<int>()));
        query.addBindValue(int(r.jokerUsed));
        query.addBindValue(removedBits(r.removed));
        query.addBindValue(r.pointsWon);
        query.addBindValue(r.tenths);
        query.addBindValue(shownId);
        query.addBindValue(r.layout);
        query.addBindValue(r.guess ? QVariant(*r.guess) : QVariant(QMetaType::fromType<double>()));
        if (!query.exec())
            return false;
    }
    return true;
}

// A game with a set offers itself to that set's table as a finished Kolibrix game offers itself
// to the score file's: its points as entered, the name as typed.
bool GameHistory::enterSetTable(const PlayedGame& game)
{
    // No set means no table to enter. That counts as success, since false would roll the game
    // back.
    if (game.questionSet.isEmpty())
        return true;
    std::optional<SetHighscoreTable> table = SetHighscoreTable::read(file_.database(), game.questionSet);
    if (!table)
        return false;
    // The table holds 16-bit points. Without the clamp 40000 would wrap to -25536; with it, 32767
    // is entered.
    table->enter(game.player, std::int16_t(std::clamp(game.points, -32768, 32767)));
    enteredPlace_ = table->enteredPlace();
    return table->write(file_.database());
}

std::vector<GameSummary> GameHistory::games(const QString& player, const QuestionChoice& questions)
{
    std::vector<GameSummary> list;
    QSqlDatabase* db = reading();
    if (!db)
        return list;
    const GameFilter filter(player, questions);
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT id, played, player, outcome, points, round_reached, question_set FROM games g")
                  + filter.where() + QStringLiteral(" ORDER BY id DESC"));
    // The filter that wrote the WHERE text also binds its values, and can do so only after
    // prepare().
    filter.bind(query);
    if (!query.exec())
        return list;
    while (query.next())
        list.push_back({query.value(0).toLongLong(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC),
                        query.value(2).toString(), outcomeFrom(query.value(3).toString()), query.value(4).toInt(),
                        query.value(5).toInt(), query.value(6).toString()});
    if (player.isEmpty())
        list = withClassGames(std::move(list), ClassGameTable::summaries(*db, questions));
    return list;
}

std::vector<RoundRecord> GameHistory::rounds(qint64 gameId)
{
    std::vector<RoundRecord> list;
    QSqlDatabase* db = reading();
    if (!db)
        return list;
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    // The LEFT JOIN keeps a round whose shown id matches no row; its texts then come out empty
    // instead of the round vanishing from the list.
    query.prepare(QStringLiteral("SELECT r.round, r.category, r.question, r.chosen, r.joker, r.removed, r.points_tenths, "
                                 "r.clock_tenths, q.question_set, q.question_text, q.answer_a, q.answer_b, q.answer_c, "
                                 "q.answer_d, r.layout, ") + ShownQuestions::kindColumns("q", "r") +
                  QStringLiteral(" FROM rounds r LEFT JOIN shown q ON q.id = r.shown WHERE r.game = ? ORDER BY r.round"));
    query.addBindValue(gameId);
    if (!query.exec())
        return list;
    while (query.next())
        list.push_back(roundFrom(query));
    return list;
}

QStringList GameHistory::players()
{
    QStringList names;
    QSqlDatabase* db = reading();
    if (!db)
        return names;
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    // DISTINCT compares exactly, so "Anna" and "anna" are two names; the sort, which ignores case,
    // puts them side by side.
    if (query.exec(QStringLiteral("SELECT DISTINCT player FROM games")))
        while (query.next())
            names.append(query.value(0).toString());
    names.sort(Qt::CaseInsensitive);
    return names;
}

bool GameHistory::clear()
{
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // The class games first: their rounds refer to the questions as shown.
    if (!ClassGameTable::clear(file_.database()) || !ClassRoomTable::clear(file_.database())
        || !query.exec(QStringLiteral("DELETE FROM rounds"))
        || !query.exec(QStringLiteral("DELETE FROM shown")) || !query.exec(QStringLiteral("DELETE FROM games"))
        || !BoxTable::clear(file_.database())
        || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    // The counts held in memory still include the deleted games. They are dropped only after
    // COMMIT, because a rollback leaves the rows they were counted from.
    asked_.reset();
    return true;
}

// Without a history that is kept, the draw is the plain one: nothing is known.
bool GameHistory::counted()
{
    // After a failed store the counts would lack that game, so they are withheld until a later
    // store succeeds. Otherwise update() runs before each use.
    return writing() && !lastWriteFailed_ && asked_.update(file_.database());
}

std::optional<std::vector<int>> GameHistory::timesAsked(int first, int last)
{
    // The range is checked first, so a bad one never touches the file. Entry i of the result
    // belongs to question first + i: for 21 to 40 there are 20 entries, the first for question 21.
    if (first < 1 || last > AskedCounts::BankQuestions || first > last || !counted())
        return std::nullopt;
    std::vector<int> times;
    for (int number = first; number <= last; ++number)
        times.push_back(asked_.ofBank(number));
    return times;
}

std::optional<std::vector<int>> GameHistory::timesAskedInSet(const QString& set, const QStringList& questions)
{
    // An empty set name marks Kolibrix's own questions, which timesAsked() handles by number. The
    // result runs parallel to `questions`, one entry per text, repeated texts included.
    if (set.isEmpty() || !counted())
        return std::nullopt;
    std::vector<int> times;
    times.reserve(std::size_t(questions.size()));
    for (const QString& text : questions)
        times.push_back(asked_.inSet(set, text));
    return times;
}

QStringList GameHistory::playedSets()
{
    QStringList sets;
    QSqlDatabase* db = reading();
    if (!db)
        return sets;
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT DISTINCT question_set FROM games WHERE question_set <> ''")))
        while (query.next())
            sets.append(query.value(0).toString());
    sets += ClassGameTable::playedSets(*db);
    // DISTINCT covers the single games only; a set also played in a class game would otherwise
    // appear twice.
    sets.removeDuplicates();
    sets.sort(Qt::CaseInsensitive);
    return sets;
}

SetHighscoreTable::Entries GameHistory::highscores(const QString& set)
{
    QSqlDatabase* db = reading();
    std::optional<SetHighscoreTable> table = db ? SetHighscoreTable::read(*db, set) : std::nullopt;
    // A missing connection and a failed read both give the fresh places, so the caller has a table
    // to show either way.
    return table ? table->places() : SetHighscoreTable::freshPlaces();
}

QString GameHistory::setting(const QString& key, const QString& fallback)
{
    QSqlDatabase* db = reading();
    if (!db)
        return fallback;
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT value FROM settings WHERE key = ?"));
    query.addBindValue(boundText(key));
    // The fallback serves for a missing key and a failed query alike; a value stored as empty text
    // is returned as it is.
    return query.exec() && query.next() ? query.value(0).toString() : fallback;
}

bool GameHistory::setSetting(const QString& key, const QString& value)
{
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    // The key is the table's primary key, so a second write replaces the first. A single statement
    // is its own transaction in SQLite and needs no BEGIN.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO settings (key, value) VALUES (?, ?)"));
    query.addBindValue(boundText(key));
    query.addBindValue(boundText(value));
    return query.exec();
}

std::optional<QuestionBoxes> GameHistory::boxes()
{
    QSqlDatabase* db = reading();
    return db ? BoxTable::load(*db) : std::nullopt;
}

// A lost practice answer is reported only through the return value; lastWriteFailed_ stays as it
// was, so the draw of questions goes on using the counts.
bool GameHistory::storePracticeAnswer(const Question& question, bool right)
{
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    if (!BoxTable::answer(file_.database(), QuestionKey::of(question), right) || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    return true;
}
