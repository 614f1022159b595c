#pragma once
// Every order of the four answers on the board's four places: the twenty-four orders of four
// things. Orders 1 to 8 are a single game's eight layouts (AnswerLayouts), as they stand; 9 to 24
// are the other sixteen. A class round draws one of all twenty-four alike, so no place holds the
// right answer more often than another; a single game keeps its eight.
#include "answerlayouts.h"
#include <algorithm>
#include <array>

namespace AnswerOrders {
constexpr int Count = 24;

namespace detail {
using Order = std::array<AnswerLayouts::Slot, 4>;

constexpr std::array<Order, Count> table()
{
    std::array<Order, Count> orders{};
    for (int i = 0; i < AnswerLayouts::Count; ++i)
        orders[std::size_t(i)] = AnswerLayouts::Table[std::size_t(i)];
    // The remaining orders in lexicographic order, each one not among the eight.
    Order next{AnswerLayouts::TopLeft, AnswerLayouts::TopRight, AnswerLayouts::BottomLeft, AnswerLayouts::BottomRight};
    int filled = AnswerLayouts::Count;
    do {
        bool known = false;
        for (int i = 0; i < AnswerLayouts::Count; ++i)
            known = known || orders[std::size_t(i)] == next;
        if (!known)
            orders[std::size_t(filled++)] = next;
    } while (std::next_permutation(next.begin(), next.end()));
    return orders;
}
} // namespace detail

constexpr std::array<detail::Order, Count> Table = detail::table();

// The slot of an answer (0 is A) in an order (1 to 24).
constexpr AnswerLayouts::Slot slotOf(int order, int answer) { return Table.at(std::size_t(order - 1)).at(std::size_t(answer)); }
}
