#pragma once
// The words of the look back that its list, its details and its spoken names share.
#include "roundrecord.h"
#include <QString>
#include <vector>

namespace ReviewWords {

// The Chosen column of a round that ran out of time.
QString timeRanOut();
// The answers a joker took away, each in quotes: „Rom“ und „Paris“.
QString removedAnswers(const RoundRecord& round);
// The Chosen column: the answer given, a Schätzfrage's number with its unit ("150,5 Meter").
QString chosen(const RoundRecord& round);
// A class Schätzfrage's guesses, the closest first: "163, 150 und 1000 Meter geschätzt." (the
// first ten, the others counted); empty without a guess.
QString guesses(const RoundRecord& round, const std::vector<double>& guessed);
// Tenths of a second as seconds: "2,3 s".
QString seconds(int tenths);

}
