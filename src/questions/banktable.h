#pragma once
// The bank as the build compiles it from questions.tsv: one row per entry, in number order,
// texts as UTF-8 literals exactly as the file holds them.
#include "questionbank.h"

struct BankRow {
    int number;
    const char8_t* question;
    const char8_t* answerA;
    const char8_t* answerB;
    const char8_t* answerC;
    const char8_t* answerD;
};

extern const BankRow BankTable[QuestionBank::Size];
