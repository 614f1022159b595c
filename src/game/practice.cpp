/*
 * Runs a practice as a small state machine: start() opens the first question, answer() or
 * estimate() passes a right or wrong to judge(), and next() opens another question or finishes.
 * The list of questions and the list of layouts run in parallel under one index, and both are read
 * only while a question or its verdict is showing.
 */
#include "practice.h"

Practice::Practice(Random& random, QObject* parent) : QObject(parent), random_(random) {}

void Practice::start(std::vector<Question> questions)
{
    if (questions.size() > std::size_t(Size))
        questions.resize(std::size_t(Size));
    questions_ = std::move(questions);
    layouts_.clear();
    for (const Question& q : questions_) {
        // Drawn before the kind is looked at, so each question uses up exactly one draw and later
        // draws don't shift with the kinds.
        const int drawn = random_.below(AnswerLayouts::Count) + 1; // as a round draws its layout
        const bool rightIsTrue = q.answers[0] == QuestionKinds::trueText();
        layouts_.push_back(q.kind == QuestionKind::TrueFalse ? AnswerLayouts::trueFalseLayout(rightIsTrue)
                           : q.kind == QuestionKind::Estimate ? 1
                                                               : drawn);
    }
    index_ = answered_ = right_ = 0;
    verdict_.reset();
    // An empty list leaves no practice and emits nothing.
    phase_ = questions_.empty() ? Phase::NoPractice : Phase::Asking;
    if (phase_ == Phase::Asking)
        emit questionShown();
}

const Question& Practice::question() const
{
    // Static because a reference to it is returned.
    static const Question none;
    return showing() ? questions_[std::size_t(index_)] : none;
}

int Practice::layout() const { return showing() ? layouts_[std::size_t(index_)] : 0; }

int Practice::answerIn(AnswerLayouts::Slot slot) const
{
    for (int answer = 0; answer < 4; ++answer)
        if (AnswerLayouts::slotOf(layout(), answer) == slot)
            return answer;
    return 0;
}

QString Practice::textIn(AnswerLayouts::Slot slot) const
{
    return layout() == 0 ? QString() : question().answers[std::size_t(answerIn(slot))];
}

std::optional<Practice::Verdict> Practice::answer(AnswerLayouts::Slot slot)
{
    // With nothing showing this is the empty question's Choice, so the phase test below must
    // refuse the answer.
    const QuestionKind kind = question().kind;
    const bool shown = kind == QuestionKind::Choice
                    || (kind == QuestionKind::TrueFalse && (slot == AnswerLayouts::TopLeft || slot == AnswerLayouts::TopRight));
    if (phase_ != Phase::Asking || !shown)
        return std::nullopt;
    return judge(answerIn(slot) == 0, std::nullopt); // the right answer is always the first
}

std::optional<Practice::Verdict> Practice::estimate(double guess)
{
    if (phase_ != Phase::Asking || question().kind != QuestionKind::Estimate)
        return std::nullopt;
    return judge(question().estimate.isRight(guess), guess);
}

std::optional<Practice::Verdict> Practice::judge(bool right, std::optional<double> guess)
{
    // Verdict, counts and phase are set before the signal, so its handlers already see the answer
    // counted.
    verdict_ = Verdict{right, question().answers[0], AnswerLayouts::slotOf(layout(), 0), guess};
    answered_ += 1;
    right_ += right ? 1 : 0;
    phase_ = Phase::Answered;
    emit answered(question(), right);
    return verdict_;
}

void Practice::next()
{
    if (phase_ != Phase::Answered)
        return;
    verdict_.reset();
    // With three questions, index 2 gives 3 >= 3 and finishes.
    if (index_ + 1 >= count())
        return finish();
    index_ += 1;
    phase_ = Phase::Asking;
    emit questionShown();
}

void Practice::end()
{
    // A question still open is dropped uncounted.
    if (phase_ == Phase::Asking || phase_ == Phase::Answered)
        finish();
}

void Practice::finish()
{
    verdict_.reset();
    phase_ = Phase::Finished;
    emit practiceFinished();
}
