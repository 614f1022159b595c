#pragma once
// A player's set as the source of a game's questions. A round the set covers takes one of the
// set's questions of that round, fresh ones first; any other round takes Kolibrix's own.
#include "bankquestions.h"
#include "questionset.h"
#include <vector>

class QuestionsAsked;

class SetQuestions : public QuestionSource {
public:
    // asked may be none: then the draw is plain. Kept, not owned.
    explicit SetQuestions(QuestionSet set, QuestionsAsked* asked = nullptr);
    void setQuestionsAsked(QuestionsAsked* asked);

    Question question(int round, double u) override;
    QString setName() const override { return set_.name; }
    std::vector<OwnQuestion> ownQuestions() const override;

    // A question of the set named setName as a round shows it.
    static Question asShown(const QString& setName, const SetQuestion& question);
    // Every question of the set as a round shows it, in the file's order (for a practice).
    static std::vector<Question> all(const QuestionSet& set);

private:
    int pick(const QList<SetQuestion>& ofRound, double u);

    QuestionSet set_;
    QuestionsAsked* asked_;
    BankQuestions bank_;
};
