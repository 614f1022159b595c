#include "askedcounts.h"
#include <QSqlQuery>
#include <QVariant>

bool AskedCounts::update(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(id), 0) FROM games")) || !query.next())
        return false;
    const qint64 newest = query.value(0).toLongLong();
    if (newest == 0)
        reset(); // cleared, here or by another copy
    if (newest <= countedUpTo_)
        return true;
    // The first count takes every game at once; later ones the few new games by their key.
    if (!(countedUpTo_ == 0 ? countAll(db, newest) : countSince(db, newest)))
        return false;
    countedUpTo_ = newest;
    return true;
}

void AskedCounts::reset()
{
    bank_.fill(0);
    sets_.clear();
}

int AskedCounts::ofBank(int number) const
{
    return number >= 1 && number <= BankQuestions ? bank_[std::size_t(number)] : 0;
}

int AskedCounts::inSet(const QString& set, const QString& text) const
{
    return sets_.value(set).value(text);
}

// A set's round has the number 0, which is no bank question; Kolibrix's rounds have no set.
// Another wording of a set's question (its answers changed) is still the same question.
bool AskedCounts::countAll(QSqlDatabase& db, qint64 newest)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT question, COUNT(*) FROM rounds WHERE game <= ? GROUP BY question"));
    query.addBindValue(newest);
    if (!query.exec())
        return false;
    while (query.next())
        add(query.value(0).toInt(), QString(), QString(), query.value(1).toInt());
    query.prepare(QStringLiteral("SELECT q.question_set, q.question_text, COUNT(*) FROM rounds r "
                                 "JOIN shown q ON q.id = r.shown WHERE r.question = 0 AND r.game <= ? GROUP BY r.shown"));
    query.addBindValue(newest);
    if (!query.exec())
        return false;
    while (query.next())
        add(0, query.value(0).toString(), query.value(1).toString(), query.value(2).toInt());
    return true;
}

bool AskedCounts::countSince(QSqlDatabase& db, qint64 newest)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT r.question, q.question_set, q.question_text FROM rounds r "
                                 "LEFT JOIN shown q ON q.id = r.shown WHERE r.game > ? AND r.game <= ?"));
    query.addBindValue(countedUpTo_);
    query.addBindValue(newest);
    if (!query.exec())
        return false;
    while (query.next())
        add(query.value(0).toInt(), query.value(1).toString(), query.value(2).toString(), 1);
    return true;
}

void AskedCounts::add(int number, const QString& set, const QString& text, int times)
{
    if (!set.isEmpty())
        sets_[set][text] += times;
    else if (number >= 1 && number <= BankQuestions)
        bank_[std::size_t(number)] += times;
}
