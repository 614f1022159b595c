#pragma once
// Which question it is, across games, sets and practices: Kolibrix's own by its bank number, a
// set's by the set's name and the question's text (as the fresh-first count of a set keys it).
#include "question.h"
#include "roundrecord.h"
#include <QHashFunctions>
#include <QString>

struct QuestionKey {
    QString set;  // empty for Kolibrix's own
    int number = 0; // 1 to 400 for Kolibrix's own; 0 for a set's
    QString text; // a set's question; empty for Kolibrix's own, whose wording may change

    static QuestionKey bank(int number) { return {QString(), number, QString()}; }
    static QuestionKey inSet(const QString& set, const QString& text) { return {set, 0, text}; }
    static QuestionKey of(const Question& q) { return q.fromBank() ? bank(q.number) : inSet(q.set, q.text); }
    static QuestionKey of(const RoundRecord& r)
    {
        return r.questionSet.isEmpty() ? bank(r.questionNumber) : inSet(r.questionSet, r.question);
    }

    bool operator==(const QuestionKey&) const = default;
};

inline size_t qHash(const QuestionKey& key, size_t seed = 0) { return qHashMulti(seed, key.set, key.number, key.text); }
