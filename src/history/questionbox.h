#pragma once
// The boxes a question moves through as it is learnt: 0 never asked, 1 its last answer was
// wrong, 2 to 5 right answers in a row after that; in box 5 it "sitzt". A wrong answer or the
// time running out, in a game or in a practice, puts it in box 1; a right one moves it up one
// box, from box 0 straight to box 2, and box 5 stays box 5.
#include <algorithm>

namespace QuestionBox {
constexpr int NeverAsked = 0;
constexpr int Wrong = 1;
constexpr int Sits = 5;

// The box after one answer to a question in `box`.
constexpr int after(int box, bool right)
{
    if (!right)
        return Wrong;
    return box == NeverAsked ? 2 : std::min(box + 1, Sits);
}
}
