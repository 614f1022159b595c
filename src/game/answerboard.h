#pragma once
// The four answer fields: their layouts, the hover colours and the two 50/50 jokers.
#include "gamestate.h"
#include "../ui/elements.h"
#include "../ui/random.h"
#include <array>

class AnswerBoard {
public:
    enum Slot { TopLeft, TopRight, BottomLeft, BottomRight };
    // Slots of Labela, Labelb, Labelc and Labeld in each of the eight layouts.
    static const std::array<std::array<Slot, 4>, 8> Layouts;
    static QPointF slotPlace(Slot slot); // twips

    AnswerBoard(Elements& ui, GameState& state, Random& random);

    void ShuffleAnswers();
    void applyLayout(int layout); // 1 to 8
    void HighlightAnswer(Label* field);
    void ClearHighlight();
    void UseJoker(Image* joker);
    // A joker takes clicks only while it is shown and usable.
    bool jokerUsable(const Image* joker) const;
    void setJokersUsable();

private:
    Elements& ui_;
    GameState& state_;
    Random& random_;
};

namespace Colours {
constexpr std::uint32_t AnswerNormal = 0x00404040;
constexpr std::uint32_t AnswerHover = 0x0080C0FF;
constexpr std::uint32_t Green = 0x0000FF00;
constexpr std::uint32_t Red = 0x000000FF;
}
