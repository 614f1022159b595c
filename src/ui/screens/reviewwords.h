#pragma once
// The words of the look back that its list, its details and its spoken names share.
#include "roundrecord.h"
#include <QString>

namespace ReviewWords {

// The Chosen column of a round that ran out of time.
QString timeRanOut();
// The answers a joker took away, each in quotes: „Rom“ und „Paris“.
QString removedAnswers(const RoundRecord& round);
// Tenths of a second as seconds: "2,3 s".
QString seconds(int tenths);

}
