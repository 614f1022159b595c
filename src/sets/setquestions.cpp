#include "setquestions.h"
#include "questiondraw.h"
#include "questionsasked.h"
#include "roundtable.h"
#include <algorithm>

SetQuestions::SetQuestions(QuestionSet set, QuestionsAsked* asked) : set_(std::move(set)), asked_(asked), bank_(asked) {}

void SetQuestions::setQuestionsAsked(QuestionsAsked* asked)
{
    asked_ = asked;
    bank_.setQuestionsAsked(asked);
}

Question SetQuestions::question(int round, double u)
{
    const QList<SetQuestion> ofRound = set_.questionsOf(round);
    if (ofRound.isEmpty())
        return bank_.question(round, u);
    const SetQuestion& chosen = ofRound[pick(ofRound, u)];
    Question q;
    q.set = set_.name;
    q.ownCategory = chosen.category.isEmpty();
    q.category = q.ownCategory ? RoundTable::category(round) : chosen.category;
    q.text = chosen.text;
    q.answers = chosen.answers;
    return q;
}

// Uniform among the round's questions asked least often so far, or among all of them when the
// history says nothing.
int SetQuestions::pick(const QList<SetQuestion>& ofRound, double u)
{
    if (asked_) {
        QStringList texts;
        for (const SetQuestion& q : ofRound)
            texts.append(q.text);
        const std::optional<std::vector<int>> counts = asked_->timesAskedInSet(set_.name, texts);
        if (counts && counts->size() == std::size_t(ofRound.size()))
            return QuestionDraw::leastAsked(0, *counts, u);
    }
    return std::clamp(int(double(ofRound.size()) * u), 0, int(ofRound.size()) - 1);
}
