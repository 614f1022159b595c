#pragma once
// The questions as rounds showed them, each kept once in the history file: a round refers to
// its row, and a question asked in a hundred games takes its texts' room once.
#include "roundrecord.h"
#include <QSqlQuery>

class ShownQuestions {
public:
    // Works in the caller's transaction.
    explicit ShownQuestions(QSqlDatabase& db);
    // The row of the round's question as shown, added when it is new; 0 when it failed.
    qint64 idOf(const RoundRecord& round);
    // The kind of a round's question from five columns of a query from `column` on: the kind,
    // a Schätzfrage's right number, unit and tolerance, and the number guessed.
    static void readKind(const QSqlQuery& query, int column, RoundRecord& round);
    // Those five columns, of the question as shown `q` and the guess of `guessed` (none: NULL).
    static QString kindColumns(const char* q, const char* guessed)
    {
        return QStringLiteral("%1.kind, %1.right_number, %1.unit, %1.tolerance, %2")
            .arg(QLatin1String(q), guessed ? QLatin1String(guessed) + QStringLiteral(".guess") : QStringLiteral("NULL"));
    }

private:
    void bind(QSqlQuery& query, const RoundRecord& round);

    QSqlQuery insert_;
    QSqlQuery find_;
};
