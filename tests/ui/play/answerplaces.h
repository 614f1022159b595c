#pragma once
// The four places of the answer fields on the play screen, in twips, and where each of the eight
// layouts puts answers A, B, C and D, as the game's rules give them.
#include <QPointF>
#include <array>

namespace AnswerPlaces {

constexpr QPointF TopLeft(600, 4320), TopRight(4440, 4320), BottomLeft(600, 5280), BottomRight(4440, 5280);

constexpr std::array<std::array<QPointF, 4>, 8> Layouts = {{
    {TopLeft, TopRight, BottomLeft, BottomRight},
    {TopRight, BottomLeft, TopLeft, BottomRight},
    {BottomLeft, BottomRight, TopLeft, TopRight},
    {BottomRight, BottomLeft, TopLeft, TopRight},
    {TopLeft, TopRight, BottomRight, BottomLeft},
    {TopRight, TopLeft, BottomLeft, BottomRight},
    {BottomRight, BottomLeft, TopRight, TopLeft},
    {BottomRight, TopRight, BottomLeft, TopLeft},
}};

}
