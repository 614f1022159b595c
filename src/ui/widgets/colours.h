#pragma once
// The colours the game sets from code, named once. The layout table keeps the form's own colours
// row by row; these are the ones a screen changes to, and the look back's and charts' palette.
#include <QColor>
#include <cstdint>

namespace Colours {

// As the form writes them, &H00BBGGRR.
constexpr std::uint32_t AnswerNormal = 0x00404040; // an answer field's grey
constexpr std::uint32_t AnswerHover = 0x0080C0FF;  // the field under the pointer
constexpr std::uint32_t Green = 0x0000FF00;        // the right answer
constexpr std::uint32_t Red = 0x000000FF;          // a wrong answer chosen
constexpr std::uint32_t LinkHover = 0x00FF0000;    // the homepage link under the pointer

// The look back on a game, in the play screen's colours.
inline const QColor Orange(255, 128, 0);         // headings, the category, the answer frames
inline const QColor FieldGrey(64, 64, 64);       // an answer field
inline const QColor RightAnswer(140, 235, 140);  // the right answer, lighter than the field's green
inline const QColor Figures(192, 192, 192);      // points, seconds and notes
inline const QColor Text(255, 255, 255);

} // namespace Colours
