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
    {ReviewColumn::Round, "Nr.", 0.000, 0.030, Qt::AlignRight},
    {ReviewColumn::Category, "Kategorie", 0.040, 0.100, Qt::AlignLeft},
    {ReviewColumn::Question, "Frage", 0.148, 0.340, Qt::AlignLeft},
    {ReviewColumn::Chosen, "Deine Antwort", 0.496, 0.180, Qt::AlignLeft},
    {ReviewColumn::Right, "Richtig ist", 0.684, 0.146, Qt::AlignLeft},
    {ReviewColumn::Joker, "Joker", 0.836, 0.048, Qt::AlignHCenter},
    {ReviewColumn::Points, "Punkte", 0.890, 0.052, Qt::AlignRight},
    {ReviewColumn::Time, "Zeit", 0.952, 0.048, Qt::AlignRight},
}};

inline const ReviewColumnLook& reviewColumn(ReviewColumn c) { return ReviewColumns[static_cast<std::size_t>(c)]; }
