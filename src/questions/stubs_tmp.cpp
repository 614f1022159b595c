// Temporary bank until the real one lands.
#include "questionbank.h"
namespace QuestionBank {
// Builds the placeholder questions once, on the first call, numbered from 1 to Size without gaps.
const std::vector<QuestionEntry>& all()
{
    static const std::vector<QuestionEntry> bank = [] {
        std::vector<QuestionEntry> b;
        for (int n = 1; n <= Size; ++n)
            b.push_back({n, QStringLiteral("Frage %1?").arg(n), QStringLiteral("Richtig"), QStringLiteral("Falsch B"), QStringLiteral("Falsch C"), QStringLiteral("Falsch D")});
        return b;
    }();
    return bank;
}
// Relies on that order: number 1 is at index 0, while 0 and Size + 1 give nullptr.
const QuestionEntry* find(int number) { return number >= 1 && number <= Size ? &all()[number - 1] : nullptr; }
}
