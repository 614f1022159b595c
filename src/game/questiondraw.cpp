/*
 * Picks a question number from the round's block, by the history's counts if they are usable and
 * by the plain draw if not.
 */
#include "questiondraw.h"
#include "questionsasked.h"
#include "roundtable.h"
#include <algorithm>

namespace QuestionDraw {

int draw(int round, double u, QuestionsAsked* asked)
{
    const RoundRow& row = RoundTable::row(round);
    const int size = row.LastQuestion - row.FirstQuestion + 1;
    if (asked) {
        const std::optional<std::vector<int>> counts = asked->timesAsked(row.FirstQuestion, row.LastQuestion);
        // Each index stands for a question number, so a list of another length is not used.
        if (counts && int(counts->size()) == size)
            return leastAsked(row.FirstQuestion, *counts, u);
    }
    return RoundTable::drawQuestion(round, u);
}

int leastAsked(int first, const std::vector<int>& timesAsked, double u)
{
    // timesAsked must not be empty, and u must be below 1. With first 21, counts 2, 1, 1 and u
    // 0.5, fresh holds 22 and 23 and the result is 23.
    const int fewest = *std::min_element(timesAsked.begin(), timesAsked.end());
    std::vector<int> fresh;
    for (int i = 0; i < int(timesAsked.size()); ++i)
        if (timesAsked[std::size_t(i)] == fewest)
            fresh.push_back(first + i);
    return fresh[std::size_t(double(fresh.size()) * u)];
}

} // namespace QuestionDraw
