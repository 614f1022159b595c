/*
 * Converts the compiled table of UTF-8 texts into QString entries on the first call and keeps them
 * for the rest of the run. find goes through all, so either may be called first, and its pointers
 * lead into that one unchanging list.
 */
#include "questionbank.h"
#include "banktable.h"

namespace QuestionBank {

const std::vector<QuestionEntry>& all()
{
    static const std::vector<QuestionEntry> bank = [] {
        std::vector<QuestionEntry> entries;
        entries.reserve(Size);
        for (const BankRow& row : BankTable)
            entries.push_back({row.number, QString::fromUtf8(row.question), QString::fromUtf8(row.answerA),
                               QString::fromUtf8(row.answerB), QString::fromUtf8(row.answerC),
                               QString::fromUtf8(row.answerD)});
        return entries;
    }();
    return bank;
}

const QuestionEntry* find(int number)
{
    // The generator guarantees entry n at index n - 1.
    return number >= 1 && number <= Size ? &all()[static_cast<std::size_t>(number - 1)] : nullptr;
}

}
