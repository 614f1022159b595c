/*
 * Fits a round's answer order and its refusals to its kind of question, and turns typed guesses
 * into points and a sorted list. Scoring and listing both measure guesses against the closest one
 * among those who play the round. scoreGuesses() has to run before guessesOf(), which only copies
 * the points already stored with each player.
 */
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
    // The two answers are slots 0 and 1, so a tap on slot 2 or 3 is refused.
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

namespace {
// How far the closest guess of the round is from the right number; infinite without a guess.
double closestDistance(const std::vector<RoomPlayer>& players, std::size_t index, const Estimate& estimate, const Plays& plays)
{
    // Infinity lets the first guess win the minimum. With the right number 200 and guesses 190 and
    // 215 the result is 10.
    double closest = std::numeric_limits<double>::infinity();
    for (const RoomPlayer& p : players)
        if (plays(p) && p.rounds[index].guess)
            closest = std::min(closest, std::abs(*p.rounds[index].guess - estimate.right));
    return closest;
}
}

void scoreGuesses(std::vector<RoomPlayer>& players, int round, const ClassQuestion& question, const Plays& plays,
                  const RightPoints& rightPoints)
{
    const Estimate& estimate = question.question.estimate;
    // Rounds count from 1 and the vector from 0, so round 1 reads entry 0. The loop below binds
    // this entry before it asks plays(), so even a player who sits the round out needs one.
    const std::size_t index = std::size_t(round - 1);
    const double closest = closestDistance(players, index, estimate, plays);
    for (RoomPlayer& p : players) {
        PlayerRound& r = p.rounds[index];
        if (!plays(p) || !r.guess)
            continue;
        r.pointsWon = ClassRules::closenessPoints(rightPoints(p, r.tenths), estimate, *r.guess, closest);
        // The points are added to the total, so a second call for the same round would count them
        // twice.
        p.points += r.pointsWon;
    }
}

std::vector<RoundGuess> guessesOf(const std::vector<RoomPlayer>& players, int round, const ClassQuestion& question,
                                  const Plays& plays)
{
    const Estimate& estimate = question.question.estimate;
    const std::size_t index = std::size_t(round - 1);
    const double closest = closestDistance(players, index, estimate, plays);
    std::vector<RoundGuess> guesses;
    for (const RoomPlayer& p : players) {
        const PlayerRound& r = p.rounds[index];
        if (!plays(p) || !r.guess)
            continue;
        // The small margin keeps equal distances equal despite rounding: for 0.3, the guesses 0.1
        // and 0.5 differ in the last binary digits, yet both are marked closest.
        const bool isClosest = std::abs(*r.guess - estimate.right) <= closest + 1e-9 * std::max(1.0, std::abs(estimate.right));
        guesses.push_back({p.id, p.name, *r.guess, r.pointsWon, isClosest, r.right()});
    }
    // Guesses equally far off, such as 190 and 210 for 200, stay in the order of the players.
    std::stable_sort(guesses.begin(), guesses.end(), [&](const RoundGuess& a, const RoundGuess& b) {
        return std::abs(a.guess - estimate.right) < std::abs(b.guess - estimate.right);
    });
    return guesses;
}

}
