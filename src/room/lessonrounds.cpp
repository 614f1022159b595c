#include "lessonrounds.h"
#include "answerorders.h"
#include "classroom.h"
#include "questionsource.h"
#include "random.h"
#include "roundtable.h"
#include <algorithm>

namespace {

ClassQuestion asked(const Question& question, int band, Random& random)
{
    return {question, random.below(AnswerOrders::Count) + 1, band}; // every order of the four alike
}

std::vector<ClassQuestion> ofBank(QuestionSource& source, int rounds, Random& random)
{
    if (std::find(std::begin(LessonRounds::BankChoices), std::end(LessonRounds::BankChoices), rounds)
        == std::end(LessonRounds::BankChoices))
        return {};
    std::vector<ClassQuestion> drawn;
    for (const int band : LessonRounds::bandsOver(rounds))
        drawn.push_back(asked(source.question(band, random.uniform()), band, random));
    return drawn;
}

std::vector<ClassQuestion> ofSet(std::vector<OwnQuestion> own, const LessonChoice& choice, Random& random)
{
    const int most = std::min<int>(int(own.size()), ClassRoom::MaxRounds);
    if (choice.rounds < 1 || choice.rounds > most)
        return {};
    if (choice.order == LessonChoice::Order::Shuffled)
        for (std::size_t i = own.size(); i > 1; --i) // Fisher and Yates
            std::swap(own[i - 1], own[std::size_t(random.below(int(i)))]);
    std::vector<ClassQuestion> drawn;
    for (int i = 0; i < choice.rounds; ++i) {
        const OwnQuestion& q = own[std::size_t(i)];
        drawn.push_back(asked(q.question, std::clamp(q.round, 1, RoundTable::Rounds), random));
    }
    return drawn;
}

} // namespace

namespace LessonRounds {

std::vector<int> bandsOver(int rounds)
{
    std::vector<int> bands;
    // Round i of n plays the band that ends the i-th n-th of the table: each step of its points
    // comes as often, and the last round plays for the table's last, 1000 points.
    for (int i = 1; i <= rounds; ++i)
        bands.push_back((i * RoundTable::Rounds + rounds - 1) / rounds);
    return bands;
}

int mostRounds(const QuestionSource& source)
{
    return std::min<int>(int(source.ownQuestions().size()), ClassRoom::MaxRounds);
}

std::vector<ClassQuestion> draw(QuestionSource& source, const LessonChoice& choice, Random& random)
{
    std::vector<OwnQuestion> own = source.ownQuestions();
    if (own.empty())
        return ofBank(source, choice.rounds, random);
    if (choice.order == LessonChoice::Order::FilledByKolibrix)
        return ClassRoom::drawRounds(source, random);
    return ofSet(std::move(own), choice, random);
}

} // namespace LessonRounds
