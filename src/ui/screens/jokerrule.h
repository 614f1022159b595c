#pragma once
// The 50/50 joker takes two wrong answers away: a Wahr/Falsch question and a Schätzfrage have
// none to take. Their round blocks both jokers and says why, on the board, on each joker's tip
// and in what a screen reader hears of it.
#include "elements.h"
#include "questionkind.h"

namespace JokerRule {
// Why the joker cannot be used on a question of this kind; empty when it can.
QString whyNot(QuestionKind kind);
// The jokers as the round's question allows them; `note` tells why they are blocked.
void apply(PlayScreen& play, Label* note, QuestionKind kind);
}
