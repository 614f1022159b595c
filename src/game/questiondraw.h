#pragma once
// The draw of a round's question. Without a history it is uniform over the round's block of
// twenty. With one it is uniform over the block's questions asked least often so far, so a
// player meets every question of a category before any comes again.
#include <vector>

class QuestionsAsked;

namespace QuestionDraw {
// The question of `round` for u uniform in [0, 1), preferring those least asked by `asked`
// (none: the plain draw). When every question of the block was asked equally often, the result
// is the plain draw's for the same u.
int draw(int round, double u, QuestionsAsked* asked);
// The least asked of `timesAsked` (one count per question, from `first` on), picked by u.
int leastAsked(int first, const std::vector<int>& timesAsked, double u);
}
