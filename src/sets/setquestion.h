#pragma once
// One question of a player's set, as its row gives it, trimmed.
#include "estimate.h"
#include "questionkind.h"
#include "questionpicture.h"
#include <QString>
#include <array>

struct SetQuestion {
    int round = 0;                  // 1 to 20
    QString category;               // empty: the round's own category
    QString text;
    std::array<QString, 4> answers; // the right one first
    int line = 0;                   // its row in the spreadsheet
    QuestionPicture picture;        // none when the row names none
    QuestionKind kind = QuestionKind::Choice; // Wahr/Falsch: "Wahr" or "Falsch" right, the other second
    Estimate estimate;              // a Schätzfrage's number: answers[0] shows it
};
