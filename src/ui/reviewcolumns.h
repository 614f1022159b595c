#pragma once
// The columns of the look back on a game, one row per round. Places are parts of the width of
// the rows, so the columns keep their proportions at every size of the window.
#include <Qt>
#include <array>

enum class ReviewColumn { Round, Category, Question, Chosen, Right, Joker, Points, Time };

struct ReviewColumnLook {
    ReviewColumn column;
    const char* heading;
    double left, width; // parts of the list's width
    Qt::Alignment align;
};

inline constexpr std::array<ReviewColumnLook, 8> ReviewColumns = {{
    {ReviewColumn::Round, "Nr.", 0.000, 0.034, Qt::AlignRight},
    {ReviewColumn::Category, "Kategorie", 0.044, 0.100, Qt::AlignLeft},
    {ReviewColumn::Question, "Frage", 0.150, 0.340, Qt::AlignLeft},
    {ReviewColumn::Chosen, "Deine Antwort", 0.496, 0.186, Qt::AlignLeft},
    {ReviewColumn::Right, "Richtig ist", 0.688, 0.150, Qt::AlignLeft},
    {ReviewColumn::Joker, "Joker", 0.842, 0.050, Qt::AlignHCenter},
    {ReviewColumn::Points, "Punkte", 0.894, 0.056, Qt::AlignRight},
    {ReviewColumn::Time, "Zeit", 0.954, 0.046, Qt::AlignRight},
}};

inline const ReviewColumnLook& reviewColumn(ReviewColumn c) { return ReviewColumns[static_cast<std::size_t>(c)]; }
