#pragma once
// The columns of the look back on a game, one row per round. Places are parts of the width of
// the rows, so the columns keep their proportions at every size of the window.
#include <Qt>
#include <array>
#include <span>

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
    {ReviewColumn::Joker, "Joker", 0.836, 0.047, Qt::AlignHCenter},
    {ReviewColumn::Points, "Punkte", 0.884, 0.060, Qt::AlignRight},
    {ReviewColumn::Time, "Zeit", 0.952, 0.048, Qt::AlignRight},
}};

// A class game's look back: how the class answered each round. It has no player's joker, points
// or time; the Joker column counts the jokers used. Its rows start with the box that ticks a
// round in or out of the set to repeat (ClassPickWidth), the columns follow it.
inline constexpr double ClassPickWidth = 0.034;
inline constexpr std::array<ReviewColumnLook, 6> ClassReviewColumns = {{
    {ReviewColumn::Round, "Nr.", 0.036, 0.042, Qt::AlignRight}, // the list is narrower: "Nr." keeps its room
    {ReviewColumn::Category, "Kategorie", 0.086, 0.150, Qt::AlignLeft}, // "Führerschein" on one line
    {ReviewColumn::Question, "Frage", 0.244, 0.306, Qt::AlignLeft},
    {ReviewColumn::Chosen, "Die Klasse", 0.558, 0.200, Qt::AlignLeft},
    {ReviewColumn::Right, "Richtig ist", 0.766, 0.172, Qt::AlignLeft},
    {ReviewColumn::Joker, "Joker", 0.944, 0.056, Qt::AlignHCenter},
}};

// The columns a list shows: a single game's or a class game's.
using ReviewColumnTable = std::span<const ReviewColumnLook>;

inline const ReviewColumnLook& reviewColumn(ReviewColumn c) { return ReviewColumns[static_cast<std::size_t>(c)]; }

// The column's look in a table; the single game's when the table has no such column.
inline const ReviewColumnLook& reviewColumn(ReviewColumnTable table, ReviewColumn c)
{
    for (const ReviewColumnLook& look : table)
        if (look.column == c)
            return look;
    return reviewColumn(c);
}
