#pragma once
// The words of the class game's joker bonus, told as a step of its own before the podium, so the
// class hears why the ranking changes: a line for each bonus given ("+250 für einen Joker, den
// Ben nicht gebraucht hat", "+500 für je zwei Joker, die Anna und Cem nicht gebraucht haben"),
// and how it moved the first three places.
#include "roomtypes.h"
#include <QStringList>
#include <vector>

namespace JokerBonusWords {
// Whether anyone won a bonus at all: without one, the end goes straight to the podium.
bool anyBonus(const std::vector<RoomPlayer>& players);
// One line for each amount given, the largest first; the names in the order they joined.
QStringList lines(const std::vector<RoomPlayer>& players);
// The first three places after the bonus beside those before it: a sentence for each place
// whose holder changed, or that the first three stay as they were.
QString rankingChange(const std::vector<RoomPlayer>& players);
// "Anna", "Anna und Ben", "Anna, Ben und Cem", after eight names "… und 12 weitere".
QString names(const QStringList& names);
}
