/*
 * Pairs a list of questions with the range of boxes that may be practised, then draws from that
 * list or counts it. The factories fix both parts; pick and figures look up each question's box in
 * the QuestionBoxes handed in, so one choice gives new results as the boxes change. The box range
 * limits pick alone: figures counts the whole list.
 */
#include "practicechoice.h"
#include "bankquestions.h"
#include <algorithm>

namespace {

constexpr int BankSize = 400;
constexpr int PerRound = 20;

std::vector<Question> bankQuestions(int first, int last)
{
    std::vector<Question> questions;
    for (int number = first; number <= last; ++number)
        questions.push_back(BankQuestions::fromBank(number));
    return questions;
}

std::vector<Question> bankAnd(const std::vector<Question>& setQuestions)
{
    std::vector<Question> questions = bankQuestions(1, BankSize);
    questions.insert(questions.end(), setQuestions.begin(), setQuestions.end());
    return questions;
}

} // namespace

PracticeChoice PracticeChoice::wrongAnswered(const std::vector<Question>& setQuestions)
{
    return {bankAnd(setQuestions), QuestionBox::Wrong, QuestionBox::Wrong};
}

PracticeChoice PracticeChoice::neverAsked(const std::vector<Question>& setQuestions)
{
    return {bankAnd(setQuestions), QuestionBox::NeverAsked, QuestionBox::NeverAsked};
}

PracticeChoice PracticeChoice::category(int round)
{
    // A round outside 1 to 20 gives a choice without questions, so pick returns nothing and the
    // figures are all 0.
    if (round < 1 || round > BankSize / PerRound)
        return {{}, 0, QuestionBox::Sits - 1};
    // Round 3 takes the numbers 20 * 2 + 1 = 41 to 20 * 3 = 60. The upper limit Sits - 1 keeps box
    // 5 out of the practice.
    return {bankQuestions(PerRound * (round - 1) + 1, PerRound * round), 0, QuestionBox::Sits - 1};
}

PracticeChoice PracticeChoice::set(std::vector<Question> questions)
{
    return {std::move(questions), 0, QuestionBox::Sits - 1};
}

PracticeChoice PracticeChoice::kolibrix(const std::vector<Question>& setQuestions)
{
    return {bankAnd(setQuestions), 0, QuestionBox::Sits - 1};
}

// Shuffled first, then ordered by box alone: within a box the order stays the shuffled one.
std::vector<Question> PracticeChoice::pick(const QuestionBoxes& boxes, Random& random, int count) const
{
    // The pointers refer into questions_, so only the chosen questions are copied at the end.
    std::vector<std::pair<int, const Question*>> candidates;
    for (const Question& q : questions_)
        if (const int box = boxes.of(q); practises(box))
            candidates.emplace_back(box, &q);
    for (int i = int(candidates.size()) - 1; i > 0; --i)
        std::swap(candidates[std::size_t(i)], candidates[std::size_t(random.below(i + 1))]);
    std::stable_sort(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Question> chosen;
    // With fewer candidates than count, all of them are taken; a count of 0 or less takes none.
    for (std::size_t i = 0; i < candidates.size() && int(i) < count; ++i)
        chosen.push_back(*candidates[i].second);
    return chosen;
}

BoxFigures PracticeChoice::figures(const QuestionBoxes& boxes) const
{
    BoxFigures figures;
    figures.questions = int(questions_.size());
    for (const Question& q : questions_) {
        const int box = boxes.of(q);
        figures.sits += box == QuestionBox::Sits ? 1 : 0;
        figures.neverAsked += box == QuestionBox::NeverAsked ? 1 : 0;
    }
    // What remains is boxes 1 to 4: of 400 questions with 30 sitting and 250 never asked, 120.
    figures.toPractise = figures.questions - figures.sits - figures.neverAsked;
    return figures;
}
