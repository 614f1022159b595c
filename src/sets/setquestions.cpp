/*
 * Answers a request for a round from the player's set where it has questions for that round, and
 * from the bank otherwise. Both draw by the same u and share one history of questions asked. Set
 * rows are turned into Question by asShown, whether drawn singly or listed whole.
 */
#include "setquestions.h"
#include "questiondraw.h"
#include "questionsasked.h"
#include "roundtable.h"
#include <algorithm>

SetQuestions::SetQuestions(QuestionSet set, QuestionsAsked* asked) : set_(std::move(set)), asked_(asked), bank_(asked) {}

void SetQuestions::setQuestionsAsked(QuestionsAsked* asked)
{
    // The bank keeps its own pointer, so both have to change together.
    asked_ = asked;
    bank_.setQuestionsAsked(asked);
}

Question SetQuestions::question(int round, double u)
{
    const QList<SetQuestion> ofRound = set_.questionsOf(round);
    if (ofRound.isEmpty())
        return bank_.question(round, u);
    return asShown(set_.name, ofRound[pick(ofRound, u)]);
}

Question SetQuestions::asShown(const QString& setName, const SetQuestion& question)
{
    Question q;
    q.set = setName;
    // An empty category falls back to that of the round, and ownCategory records that it did.
    q.ownCategory = question.category.isEmpty();
    q.category = q.ownCategory ? RoundTable::category(question.round) : question.category;
    q.text = question.text;
    q.answers = question.answers;
    q.picture = question.picture;
    q.kind = question.kind;
    q.estimate = question.estimate;
    return q;
}

std::vector<Question> SetQuestions::all(const QuestionSet& set)
{
    std::vector<Question> questions;
    questions.reserve(std::size_t(set.questions.size()));
    for (const SetQuestion& q : set.questions)
        questions.push_back(asShown(set.name, q));
    return questions;
}

std::vector<OwnQuestion> SetQuestions::ownQuestions() const
{
    std::vector<OwnQuestion> questions;
    questions.reserve(std::size_t(set_.questions.size()));
    for (const SetQuestion& q : set_.questions)
        questions.push_back({asShown(set_.name, q), q.round});
    return questions;
}

// Uniform among the round's questions asked least often so far, or among all of them when the
// history says nothing.
int SetQuestions::pick(const QList<SetQuestion>& ofRound, double u)
{
    // The texts go in the order of ofRound, so that each count belongs to the question at the same
    // index.
    if (asked_) {
        QStringList texts;
        for (const SetQuestion& q : ofRound)
            texts.append(q.text);
        const std::optional<std::vector<int>> counts = asked_->timesAskedInSet(set_.name, texts);
        if (counts && counts->size() == std::size_t(ofRound.size()))
            return QuestionDraw::leastAsked(0, *counts, u);
    }
    // With 4 questions, u = 0.6 gives 2; u = 1 would give 4 and is held at 3. ofRound must not be
    // empty, which question() sees to.
    return std::clamp(int(double(ofRound.size()) * u), 0, int(ofRound.size()) - 1);
}
