#pragma once
// The rounds of a lesson as the teacher chose them in the lobby: a set's own questions, all or
// the first n, in the set's order or shuffled, or the round table's twenty rounds with Kolibrix's
// questions where the set has none; Kolibrix's own in 5, 10 or 20 rounds, the round table's
// bands spread over them. A set's question keeps the band of its `Runde`.
#include "roomtypes.h"
#include <vector>

class QuestionSource;
class Random;

struct LessonChoice {
    enum class Order {
        AsInSet,          // the set's questions in the order of its file
        Shuffled,         // the set's questions in an order drawn anew
        FilledByKolibrix, // the twenty rounds: the set's where it has them, Kolibrix's elsewhere
    };
    Order order = Order::AsInSet;
    int rounds = 20; // a set: 1 to its questions (the first n); Kolibrix's own: 5, 10 or 20

    bool operator==(const LessonChoice&) const = default;
};

namespace LessonRounds {
// The choices of rounds Kolibrix's own questions offer.
constexpr int BankChoices[] = {5, 10, 20};
// The round table's bands over `rounds` rounds of Kolibrix's questions, spread evenly up to
// band 20: 5 rounds play bands 4, 8, 12, 16, 20 (60, 100, 200, 500 and 1000 points).
std::vector<int> bandsOver(int rounds);
// The most rounds a set's own questions can fill (its questions, at most the room's 400).
int mostRounds(const QuestionSource& source);
// The rounds for this choice, each with a layout from `random`; empty when the choice does not
// fit the source (no questions, a count out of range).
std::vector<ClassQuestion> draw(QuestionSource& source, const LessonChoice& choice, Random& random);
}
