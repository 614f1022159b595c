#pragma once
// Three rounds of the kinds of question, each in band 1 (60 points, 0,1 a tenth): round 1 a
// Schätzfrage ("Wie hoch ist der Turm?", 200 Meter, 10 %), round 2 a Wahr/Falsch question whose
// right answer is "Falsch", round 3 a question of four answers as fixedRounds has it.
#include "roomfixture.h"

inline std::vector<ClassQuestion> kindRounds()
{
    std::vector<ClassQuestion> rounds = fixedRounds(3);
    Question& estimate = rounds[0].question;
    estimate.text = QStringLiteral("Wie hoch ist der Turm?");
    estimate.kind = QuestionKind::Estimate;
    estimate.estimate = {200, QStringLiteral("Meter"), 10};
    estimate.answers = {QStringLiteral("200 Meter"), {}, {}, {}};
    Question& trueFalse = rounds[1].question;
    trueFalse.text = QStringLiteral("Der Turm ist aus Holz.");
    trueFalse.kind = QuestionKind::TrueFalse;
    trueFalse.answers = {QStringLiteral("Falsch"), QStringLiteral("Wahr"), {}, {}};
    for (ClassQuestion& r : rounds) {
        r.band = 1;
        r.layout = 17; // the kinds take their own places whatever the draw
    }
    return rounds;
}
