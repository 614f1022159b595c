/*
 * Keeps the box of each asked question as one row. A single answer reads the row, works out the
 * next box and replaces the row; a rebuild replays all stored rounds in memory first and then
 * writes only the final boxes. Nothing here begins, commits or rolls back, so after a failure the
 * caller has to undo what was already written.
 */
#include "boxtable.h"
#include "boundtext.h"
#include <QSqlQuery>
#include <QVariant>

namespace {

// The order of these three values must match the placeholders of both statements; write() binds
// the box after them. A NULL text would match no row with "=".
void bindKey(QSqlQuery& query, const QuestionKey& key)
{
    query.addBindValue(boundText(key.set));
    query.addBindValue(key.number);
    query.addBindValue(boundText(key.text));
}

// The error of the write, or no error.
QSqlError write(QSqlDatabase& db, const QuestionKey& key, int box)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO boxes (question_set, question, question_text, box) "
                                 "VALUES (?, ?, ?, ?)"));
    bindKey(query, key);
    query.addBindValue(box);
    return query.exec() ? QSqlError() : query.lastError();
}

std::optional<int> read(QSqlDatabase& db, const QuestionKey& key)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT box FROM boxes WHERE question_set = ? AND question = ? AND question_text = ?"));
    bindKey(query, key);
    if (!query.exec())
        return std::nullopt;
    // No row is a valid answer, a question never asked; only a failed query gives no value, so
    // answer() does not mistake an error for a fresh question.
    return query.next() ? query.value(0).toInt() : QuestionBox::NeverAsked;
}

} // namespace

namespace BoxTable {

QSqlError rebuild(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A box depends on the order of the answers, hence the sorting by game and then by round.
    if (!query.exec(QStringLiteral("DELETE FROM boxes"))
        || !query.exec(QStringLiteral("SELECT r.question, q.question_set, q.question_text, r.chosen FROM rounds r "
                                      "LEFT JOIN shown q ON q.id = r.shown ORDER BY r.game, r.round")))
        return query.lastError();
    QuestionBoxes boxes;
    while (query.next()) {
        // A round keeps Kolibrix's question by its number, a set's (number 0) as it was shown.
        const int number = query.value(0).toInt();
        const QuestionKey key = number > 0 ? QuestionKey::bank(number)
                                           : QuestionKey::inSet(query.value(1).toString(), query.value(2).toString());
        // The time running out is stored as NULL and counts as wrong. Without the isNull check
        // toInt() would turn it into 0, the right answer.
        boxes.answer(key, !query.isNull(3) && query.value(3).toInt() == 0); // 0 is the right answer
    }
    for (auto it = boxes.asked().begin(); it != boxes.asked().end(); ++it)
        if (const QSqlError error = write(db, it.key(), it.value()); error.isValid())
            return error;
    return {};
}

bool answerRounds(QSqlDatabase& db, const std::vector<RoundRecord>& rounds)
{
    // A question that comes twice is moved twice, the second time from the box the first one
    // wrote.
    for (const RoundRecord& r : rounds)
        if (!answer(db, QuestionKey::of(r), r.right()))
            return false;
    return true;
}

bool answer(QSqlDatabase& db, const QuestionKey& key, bool right)
{
    const std::optional<int> box = read(db, key);
    return box && !write(db, key, QuestionBox::after(*box, right)).isValid();
}

std::optional<QuestionBoxes> load(QSqlDatabase& db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT question_set, question, question_text, box FROM boxes")))
        return std::nullopt;
    QuestionBoxes boxes;
    while (query.next())
        boxes.set({query.value(0).toString(), query.value(1).toInt(), query.value(2).toString()}, query.value(3).toInt());
    return boxes;
}

bool clear(QSqlDatabase& db) { return QSqlQuery(db).exec(QStringLiteral("DELETE FROM boxes")); }

} // namespace BoxTable
