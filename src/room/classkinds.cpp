#include "classkinds.h"
#include "answerlayouts.h"
#include "classrules.h"
#include <algorithm>
#include <cmath>
#include <limits>

namespace ClassKinds {

int layoutFor(const ClassQuestion& round)
{
    switch (round.question.kind) {
    case QuestionKind::TrueFalse: return AnswerLayouts::trueFalseLayout(round.question.answers[0] == QuestionKinds::trueText());
    case QuestionKind::Estimate: return 1;
    case QuestionKind::Choice: break;
    }
    return round.layout;
}

QString answerRefusal(const Question& question, int slot)
{
    if (question.kind == QuestionKind::Estimate)
        return QStringLiteral("Bei dieser Frage wird eine Zahl geschätzt.");
    if (question.kind == QuestionKind::TrueFalse && slot > 1)
        return QStringLiteral("Diese Antwort gibt es hier nicht.");
    return {};
}

QString jokerRefusal(const Question& question)
{
    return question.kind == QuestionKind::Choice ? QString() : QStringLiteral("Bei dieser Frage gibt es keinen 50/50-Joker.");
}

QString guessRefusal(const Question& question)
{
    return question.kind == QuestionKind::Estimate ? QString() : QStringLiteral("Bei dieser Frage wird keine Zahl geschätzt.");
}

std::vector<RoundGuess> scoreGuesses(std::vector<RoomPlayer>& players, int round, const ClassQuestion& question,
                                     const std::function<bool(const RoomPlayer&)>& plays, const RightPoints& rightPoints)
{
    const Estimate& estimate = question.question.estimate;
    const std::size_t index = std::size_t(round - 1);
    double closest = std::numeric_limits<double>::infinity();
    for (const RoomPlayer& p : players)
        if (plays(p) && p.rounds[index].guess)
            closest = std::min(closest, std::abs(*p.rounds[index].guess - estimate.right));
    std::vector<RoundGuess> guesses;
    for (RoomPlayer& p : players) {
        PlayerRound& r = p.rounds[index];
        if (!plays(p) || !r.guess)
            continue;
        r.pointsWon = ClassRules::closenessPoints(rightPoints(p, r.tenths), estimate, *r.guess, closest);
        p.points += r.pointsWon;
        const bool isClosest = std::abs(*r.guess - estimate.right) <= closest + 1e-9 * std::max(1.0, std::abs(estimate.right));
        guesses.push_back({p.id, p.name, *r.guess, r.pointsWon, isClosest, r.right()});
    }
    std::stable_sort(guesses.begin(), guesses.end(), [&](const RoundGuess& a, const RoundGuess& b) {
        return std::abs(a.guess - estimate.right) < std::abs(b.guess - estimate.right);
    });
    return guesses;
}

}
