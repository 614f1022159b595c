#pragma once
// The kinds of question in a class round: a Wahr/Falsch question on the board's top two places,
// "Wahr" left, a Schätzfrage answered with a number typed on the phone, neither with a joker.
// At a Schätzfrage's end every guess wins its share of the round's points by its closeness.
#include "roomtypes.h"
#include <functional>

namespace ClassKinds {
// The order of the board's places for the round's kind; a question of four answers keeps its own.
int layoutFor(const ClassQuestion& round);
// Why a tap on `slot`, or a joker, does not fit the round's kind; empty when it does.
QString answerRefusal(const Question& question, int slot);
QString jokerRefusal(const Question& question);
QString guessRefusal(const Question& question);
// What a right answer of the player wins at the room's tenth, as the chosen scoring computes it.
using RightPoints = std::function<int(const RoomPlayer& player, int tenth)>;
// Gives every guess of round `round` (1 on) its points: those a right answer wins at the guess's
// tenth, times its closeness (ClassRules::closenessPoints), added to the player's points.
using Plays = std::function<bool(const RoomPlayer&)>;
void scoreGuesses(std::vector<RoomPlayer>& players, int round, const ClassQuestion& question, const Plays& plays,
                  const RightPoints& rightPoints);
// The guesses of round `round` as the verdict shows them, with what each won, the closest first.
std::vector<RoundGuess> guessesOf(const std::vector<RoomPlayer>& players, int round, const ClassQuestion& question,
                                  const Plays& plays);
}
