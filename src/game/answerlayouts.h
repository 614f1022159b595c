#pragma once
// The eight ways the four answers are laid out on the four slots of the answer board.
#include <array>

namespace AnswerLayouts {
enum Slot { TopLeft, TopRight, BottomLeft, BottomRight };
constexpr int Count = 8;

// The slots of answers A, B, C and D in layout 1 to 8 (index 0 is layout 1).
constexpr std::array<std::array<Slot, 4>, Count> Table = {{
    {TopLeft, TopRight, BottomLeft, BottomRight},
    {TopRight, BottomLeft, TopLeft, BottomRight},
    {BottomLeft, BottomRight, TopLeft, TopRight},
    {BottomRight, BottomLeft, TopLeft, TopRight},
    {TopLeft, TopRight, BottomRight, BottomLeft},
    {TopRight, TopLeft, BottomLeft, BottomRight},
    {BottomRight, BottomLeft, TopRight, TopLeft},
    {BottomRight, TopRight, BottomLeft, TopLeft},
}};

// A Wahr/Falsch question stands on the top two places, "Wahr" left and "Falsch" right, whichever
// is right (A): layout 1 puts A top left, layout 6 top right.
constexpr int trueFalseLayout(bool rightIsTrue) { return rightIsTrue ? 1 : 6; }

// The slot of an answer (0 is A) in a layout (1 to 8).
constexpr Slot slotOf(int layout, int answer) { return Table.at(layout - 1).at(answer); }
}
