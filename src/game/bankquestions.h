#pragma once
// Kolibrix's own questions: the round's block of twenty in the bank, fresh ones first when a
// history says which were asked.
#include "questionsource.h"

class QuestionsAsked;

class BankQuestions : public QuestionSource {
public:
    // asked may be none: then the draw is the plain one. Kept, not owned.
    explicit BankQuestions(QuestionsAsked* asked = nullptr) : asked_(asked) {}
    void setQuestionsAsked(QuestionsAsked* asked) { asked_ = asked; }

    Question question(int round, double u) override;
    QString setName() const override { return QString(); }

    // The bank's question of that number as a round shows it; an empty question outside 1 to 400.
    static Question fromBank(int number);

private:
    QuestionsAsked* asked_;
};
