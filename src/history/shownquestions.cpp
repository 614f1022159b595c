/*
 * Stores a round's question as one row per distinct wording and turns the stored kind columns back
 * into a round. Both statements are prepared once and reused for each round: idOf looks the row up
 * first and inserts only when nothing matches. They share bind for their first seven values, so
 * their column lists must begin in the same order.
 */
#include "shownquestions.h"
#include "boundtext.h"
#include <QVariant>

ShownQuestions::ShownQuestions(QSqlDatabase& db) : insert_(db), find_(db)
{
    insert_.prepare(QStringLiteral("INSERT INTO shown (question_set, number, question_text, answer_a, answer_b, answer_c, "
                                   "answer_d, kind, right_number, unit, tolerance) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    find_.prepare(QStringLiteral("SELECT id FROM shown WHERE question_set = ? AND number = ? AND question_text = ? "
                                 "AND answer_a = ? AND answer_b = ? AND answer_c = ? AND answer_d = ?"));
    find_.setForwardOnly(true);
}

qint64 ShownQuestions::idOf(const RoundRecord& round)
{
    bind(find_, round); // mostly known already, once a player has played a while
    // A lookup that fails counts as not found and falls through to the insert.
    const bool known = find_.exec() && find_.next();
    const qint64 id = known ? find_.value(0).toLongLong() : 0;
    // The id is read before this, since finish ends the result and frees the statement for the
    // next round.
    find_.finish();
    if (known)
        return id;
    bind(insert_, round);
    // A question's texts are its row: a Schätzfrage's number and unit stand in its answer's text,
    // and a tolerance changed later under the same texts keeps the first one.
    const bool estimate = round.kind == QuestionKind::Estimate;
    const QVariant none(QMetaType::fromType<double>());
    insert_.addBindValue(int(round.kind));
    insert_.addBindValue(estimate ? QVariant(round.estimate.right) : none);
    insert_.addBindValue(boundText(estimate ? round.estimate.unit : QString()));
    insert_.addBindValue(estimate ? QVariant(round.estimate.tolerance) : none);
    return insert_.exec() ? insert_.lastInsertId().toLongLong() : 0;
}

void ShownQuestions::readKind(const QSqlQuery& query, int column, RoundRecord& round)
{
    const int kind = query.value(column).toInt();
    // NULL or an unknown number reads as Choice, as toInt then gives 0 or a value matching neither
    // test.
    round.kind = kind == 1 ? QuestionKind::TrueFalse : kind == 2 ? QuestionKind::Estimate : QuestionKind::Choice;
    if (round.kind != QuestionKind::Estimate)
        return;
    round.estimate.right = query.value(column + 1).toDouble();
    round.estimate.unit = query.value(column + 2).toString();
    round.estimate.tolerance = query.value(column + 3).toDouble();
    // Without a stored guess, round.guess keeps what it held.
    if (!query.isNull(column + 4))
        round.guess = query.value(column + 4).toDouble();
}

void ShownQuestions::bind(QSqlQuery& query, const RoundRecord& round)
{
    query.addBindValue(boundText(round.questionSet));
    // A set's question numbered 7 binds 0, so its number never splits one wording into two rows.
    query.addBindValue(round.questionSet.isEmpty() ? round.questionNumber : 0);
    query.addBindValue(boundText(round.question));
    for (const QString& answer : round.answers)
        query.addBindValue(boundText(answer));
}
