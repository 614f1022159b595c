#pragma once
// The fixed bank of 400 questions, 20 per category in the order of the rounds. AnswerA is right.
#include <QString>
#include <vector>

struct QuestionEntry {
    int Number;
    QString Question, AnswerA, AnswerB, AnswerC, AnswerD;
};

namespace QuestionBank {
constexpr int Size = 400;
// The entry with that number, or nullptr outside 1 to 400.
const QuestionEntry* find(int number);
const std::vector<QuestionEntry>& all();
}
