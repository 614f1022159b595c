/*
 * Turns a verdict's guesses into marks for the number line and, in the same pass, gathers the
 * closest ones for the returned sentence.
 */
#include "classestimates.h"
#include "tenths.h"

namespace ClassEstimates {

QString show(NumberLine& line, const RoundVerdict& verdict)
{
    const Question& question = verdict.question.question;
    // Leaves before the line is touched, so it keeps whatever an earlier estimate round put there.
    if (question.kind != QuestionKind::Estimate)
        return {};
    const Estimate& estimate = question.estimate;
    std::vector<NumberLine::Guess> guesses;
    QStringList closest;
    for (const RoundGuess& g : verdict.guesses) {
        guesses.push_back({g.name, g.guess, estimate.shown(g.guess), Tenths::display(g.pointsWon), g.closest, g.right});
        // More than one guess may be flagged closest; they are all named, parted by commas.
        if (g.closest)
            closest << QStringLiteral("%1 mit %2").arg(g.name, estimate.shown(g.guess));
    }
    // Reached without guesses too, so the line still gets the right number and its band.
    line.setGuesses(estimate.right, estimate.band(), question.answers[0], std::move(guesses));
    return closest.isEmpty() ? QString() : QStringLiteral("Am nächsten: %1.").arg(closest.join(QStringLiteral(", ")));
}

}
