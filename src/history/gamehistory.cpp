#include "gamehistory.h"
#include "bankquestions.h"
#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

const char* outcomeText(PlayedGame::Outcome outcome)
{
    switch (outcome) {
    case PlayedGame::Outcome::Won: return "won";
    case PlayedGame::Outcome::TimedOut: return "timeout";
    case PlayedGame::Outcome::Lost: break;
    }
    return "lost";
}

PlayedGame::Outcome outcomeFrom(const QString& text)
{
    if (text == QLatin1String("won"))
        return PlayedGame::Outcome::Won;
    return text == QLatin1String("timeout") ? PlayedGame::Outcome::TimedOut : PlayedGame::Outcome::Lost;
}

int removedBits(const std::array<bool, 4>& removed)
{
    int bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= removed[std::size_t(i)] ? 1 << i : 0;
    return bits;
}

void fillFromBank(RoundRecord& r)
{
    const Question q = BankQuestions::fromBank(r.questionNumber);
    r.question = q.text;
    r.answers = q.answers;
}

} // namespace

QString GameHistory::besideScoreFile(const QString& scoreFile)
{
    return QFileInfo(scoreFile).dir().filePath(FileName);
}

GameHistory::GameHistory(const QString& path) : file_(path) {}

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
        if (!lastWriteFailed_)
            return QString();
        [[fallthrough]];
    default:
        return QStringLiteral("Der Verlauf kann hier nicht gespeichert werden.");
    }
}

bool GameHistory::store(const PlayedGame& game)
{
    if (!writing())
        return false;
    QSqlQuery query(file_.database());
    // IMMEDIATE takes the write lock before anything else: another copy storing its game makes
    // this one wait, at most the busy timeout, and then it goes in whole.
    if (!query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        lastWriteFailed_ = true;
        return false;
    }
    query.prepare(QStringLiteral("INSERT INTO games (played, player, outcome, score_tenths, points, jokers_left, "
                                 "round_reached) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(game.when.toMSecsSinceEpoch());
    query.addBindValue(game.player);
    query.addBindValue(QString::fromLatin1(outcomeText(game.outcome)));
    query.addBindValue(game.scoreTenths);
    query.addBindValue(game.points);
    query.addBindValue(game.jokersLeft);
    query.addBindValue(game.roundReached());
    const bool whole = query.exec() && insertRounds(query.lastInsertId().toLongLong(), game.rounds);
    if (!whole || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        lastWriteFailed_ = true;
        return false;
    }
    lastWriteFailed_ = false;
    return true;
}

bool GameHistory::insertRounds(qint64 gameId, const std::vector<RoundRecord>& rounds)
{
    QSqlQuery query(file_.database());
    query.prepare(QStringLiteral("INSERT INTO rounds (game, round, category, question, chosen, joker, removed, "
                                 "points_tenths, clock_tenths) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const RoundRecord& r : rounds) {
        query.addBindValue(gameId);
        query.addBindValue(r.round);
        query.addBindValue(r.category);
        query.addBindValue(r.questionNumber);
        query.addBindValue(r.chosen ? QVariant(*r.chosen) : QVariant(QMetaType::fromType<int>()));
        query.addBindValue(int(r.jokerUsed));
        query.addBindValue(removedBits(r.removed));
        query.addBindValue(r.pointsWon);
        query.addBindValue(r.tenths);
        if (!query.exec())
            return false;
    }
    return true;
}

std::vector<GameSummary> GameHistory::games(const QString& player)
{
    std::vector<GameSummary> list;
    QSqlDatabase* db = reading();
    if (!db)
        return list;
    QSqlQuery query(*db);
    query.setForwardOnly(true);
    const QString columns = QStringLiteral("SELECT id, played, player, outcome, points, round_reached FROM games");
    query.prepare(player.isEmpty() ? columns + QStringLiteral(" ORDER BY id DESC")
                                   : columns + QStringLiteral(" WHERE player = ? ORDER BY id DESC"));
    if (!player.isEmpty())
        query.addBindValue(player);
    if (!query.exec())
        return list;
    while (query.next())
        list.push_back({query.value(0).toLongLong(), QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC),
                        query.value(2).toString(), outcomeFrom(query.value(3).toString()), query.value(4).toInt(),
                        query.value(5).toInt()});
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
    query.prepare(QStringLiteral("SELECT round, category, question, chosen, joker, removed, points_tenths, clock_tenths "
                                 "FROM rounds WHERE game = ? ORDER BY round"));
    query.addBindValue(gameId);
    if (!query.exec())
        return list;
    while (query.next()) {
        RoundRecord r;
        r.round = query.value(0).toInt();
        r.category = query.value(1).toString();
        r.questionNumber = query.value(2).toInt();
        if (!query.isNull(3))
            r.chosen = query.value(3).toInt();
        r.jokerUsed = query.value(4).toInt() != 0;
        for (int i = 0; i < 4; ++i)
            r.removed[std::size_t(i)] = (query.value(5).toInt() >> i) & 1;
        r.pointsWon = query.value(6).toInt();
        r.tenths = query.value(7).toInt();
        fillFromBank(r);
        list.push_back(r);
    }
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
    if (!query.exec(QStringLiteral("DELETE FROM rounds")) || !query.exec(QStringLiteral("DELETE FROM games"))
        || !query.exec(QStringLiteral("COMMIT"))) {
        query.exec(QStringLiteral("ROLLBACK"));
        return false;
    }
    timesAsked_.fill(0); // ids are never reused, so later games count on from countedUpTo_
    return true;
}

// Without a history that is kept, the draw is the plain one: nothing is known.
std::optional<std::vector<int>> GameHistory::timesAsked(int first, int last)
{
    if (first < 1 || last >= int(timesAsked_.size()) || first > last)
        return std::nullopt;
    if (!writing() || lastWriteFailed_ || !countNewGames())
        return std::nullopt;
    return std::vector<int>(timesAsked_.begin() + first, timesAsked_.begin() + last + 1);
}

// Counts the questions of the games stored since the last count, by this copy of the game or
// another. Mostly there are none, and finding that out is one look at the newest game's id.
bool GameHistory::countNewGames()
{
    QSqlQuery query(file_.database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM games")) || !query.next())
        return false;
    const qint64 newest = query.value(0).toLongLong();
    if (newest == 0)
        timesAsked_.fill(0); // cleared, here or by another copy
    if (newest <= countedUpTo_)
        return true;
    // The first count takes every game at once; later ones the few new games by their key.
    query.prepare(countedUpTo_ == 0
                      ? QStringLiteral("SELECT question, COUNT(*) FROM rounds WHERE game <= ? GROUP BY question")
                      : QStringLiteral("SELECT question, 1 FROM rounds WHERE game > ? AND game <= ?"));
    if (countedUpTo_ > 0)
        query.addBindValue(countedUpTo_);
    query.addBindValue(newest);
    if (!query.exec())
        return false;
    while (query.next()) {
        const int question = query.value(0).toInt();
        if (question >= 1 && question < int(timesAsked_.size()))
            timesAsked_[std::size_t(question)] += query.value(1).toInt();
    }
    countedUpTo_ = newest;
    return true;
}
