#pragma once
// One question as a round asks it: from Kolibrix's own bank or from a player's set of
// questions. Every text is as the player sees it, plain text: no markup, no access keys.
#include "estimate.h"
#include "questionkind.h"
#include "questionpicture.h"
#include <QString>
#include <array>

struct Question {
    int number = 0;                  // the bank's number, 1 to 400; 0 for a set's question
    QString set;                     // the set's name; empty for Kolibrix's own questions
    QString category;                // as the round shows it
    bool ownCategory = true;         // the round's own category, whose picture the round shows
    QString text;
    std::array<QString, 4> answers;  // the right one first; a Wahr/Falsch two, a Schätzfrage its number
    QuestionPicture picture;         // a set's picture, shown in place of the category's
    QuestionKind kind = QuestionKind::Choice;
    Estimate estimate;               // a Schätzfrage's number, unit and tolerance

    bool fromBank() const { return set.isEmpty(); }
};
