#pragma once
// What a question's kind shows of the board: a Wahr/Falsch question its top two places, a
// Schätzfrage its number's box while it is open, then the right number and the guess on the
// top two places.
#include "questionkind.h"
#include "screenfacts.h"

namespace KindFacts {
void apply(ScreenFacts& facts, QuestionKind kind, bool answered);
// The same for a class round on the board, where only the phones answer: a Schätzfrage shows no
// box, and after the round its right number with the guesses on their line.
void applyClass(ScreenFacts& facts, QuestionKind kind, bool judged);
}
