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

private:
    void bind(QSqlQuery& query, const RoundRecord& round);

    QSqlQuery insert_;
    QSqlQuery find_;
};
