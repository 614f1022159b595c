/*
 * Finds the row of a question as shown, or adds it, with two statements prepared once and run
 * again for each round. Both take the same seven values in the same order, so bind serves either;
 * a changed column has to be changed in both statements and in bind.
 */
#include "shownquestions.h"
#include "boundtext.h"
#include <QVariant>

ShownQuestions::ShownQuestions(QSqlDatabase& db) : insert_(db), find_(db)
{
    insert_.prepare(QStringLiteral("INSERT INTO shown (question_set, number, question_text, answer_a, "
                                   "answer_b, answer_c, answer_d) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    find_.prepare(QStringLiteral("SELECT id FROM shown WHERE question_set = ? AND number = ? AND question_text = ? "
                                 "AND answer_a = ? AND answer_b = ? AND answer_c = ? AND answer_d = ?"));
    find_.setForwardOnly(true);
}

qint64 ShownQuestions::idOf(const RoundRecord& round)
{
    bind(find_, round); // mostly known already, once a player has played a while
    // A lookup that fails counts as not found and goes on to the insert.
    const bool known = find_.exec() && find_.next();
    const qint64 id = known ? find_.value(0).toLongLong() : 0;
    // Ends the select before the insert runs; the id is read first, as finish gives up the row.
    find_.finish();
    if (known)
        return id;
    bind(insert_, round);
    return insert_.exec() ? insert_.lastInsertId().toLongLong() : 0;
}

void ShownQuestions::bind(QSqlQuery& query, const RoundRecord& round)
{
    query.addBindValue(boundText(round.questionSet));
    query.addBindValue(round.questionSet.isEmpty() ? round.questionNumber : 0);
    query.addBindValue(boundText(round.question));
    for (const QString& answer : round.answers)
        query.addBindValue(boundText(answer));
}
