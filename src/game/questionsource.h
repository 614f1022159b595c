#pragma once
// Where a round's question comes from. The game asks for one question a round and does not care
// whether Kolibrix's bank or a player's set answers.
#include "question.h"
#include <vector>

// A question a source holds of its own, with the round of the round table it belongs to.
struct OwnQuestion {
    Question question;
    int round = 1; // 1 to 20
};

class QuestionSource {
public:
    virtual ~QuestionSource() = default;
    // The question of `round` (1 to 20) for u uniform in [0, 1).
    virtual Question question(int round, double u) = 0;
    // The set's name; empty for Kolibrix's own questions.
    virtual QString setName() const = 0;
    // A set's questions, in its order; none for Kolibrix's own.
    virtual std::vector<OwnQuestion> ownQuestions() const { return {}; }
};
