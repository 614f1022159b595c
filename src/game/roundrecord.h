#pragma once
// What happened in one round of a game, kept so the player can look back on it afterwards:
// what was asked, what the player chose, what was right, the jokers, the points and the time.
#include "estimate.h"
#include "questionkind.h"
#include <QString>
#include <array>
#include <optional>

struct RoundRecord {
    int round = 0;                     // 1 to 20
    QString category;                  // as the round showed it
    QString questionSet;               // the set's name; empty for Kolibrix's own questions
    int questionNumber = 0;            // 1 to 400 for Kolibrix's own; 0 for a set's question
    QString question;                  // as shown, plain text
    std::array<QString, 4> answers;    // A to D as shown, plain text; A is always the right one
    int layout = 0;                    // where the board showed them (AnswerOrders: 1 to 8 in a game, to 24 in a class round); 0 when not known
    std::optional<int> chosen;         // 0 to 3 for A to D; none when the time ran out
    bool jokerUsed = false;
    std::array<bool, 4> removed{};     // the answers the joker took away
    int pointsWon = 0;                 // tenths of a point; the bonus for jokers left is not in it
    int tenths = 0;                    // the clock when the question closed, in tenths of a second
    QuestionKind kind = QuestionKind::Choice;
    Estimate estimate;                 // a Schätzfrage's right number
    std::optional<double> guess;       // a Schätzfrage's number as typed; chosen is 0 when it was right, else 1

    bool right() const { return chosen == 0; }
    bool timedOut() const { return !chosen.has_value(); }
};
