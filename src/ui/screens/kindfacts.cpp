#include "kindfacts.h"

namespace KindFacts {

void apply(ScreenFacts& f, QuestionKind kind, bool answered)
{
    if (kind == QuestionKind::Choice)
        return;
    f.jokersBlocked = f.jokerLeft[0] || f.jokerLeft[1];
    constexpr std::array<bool, 4> TopTwo{true, true, false, false};
    f.placeUsed = TopTwo;
    // Answers A and B stand on the top two places in the layouts of these kinds.
    f.answerLeft[2] = f.answerLeft[3] = false;
    if (kind == QuestionKind::TrueFalse)
        return;
    f.placeKeys = false;
    f.estimating = !answered;
    if (!answered) {
        f.answerLeft = {};
        f.placeUsed = {};
    }
}

}

namespace KindFacts {

void applyClass(ScreenFacts& f, QuestionKind kind, bool judged)
{
    apply(f, kind, judged);
    f.jokersBlocked = false;
    if (kind != QuestionKind::Estimate)
        return;
    f.estimating = false;
    f.classGuesses = judged;
    // The right number alone: no guess of the board's own beside it.
    f.answerLeft[1] = false;
    f.placeUsed[1] = false;
}

}
