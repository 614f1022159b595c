#pragma once
// A class round's Schätzfrage after its end: its guesses on the board's number line, and what a
// screen reader hears of them beside the right number.
#include "numberline.h"
#include "roomtypes.h"

namespace ClassEstimates {
// Fills the line; the words of the closest guess ("Am nächsten: Anna mit 215,5 Meter."), empty
// for a round of another kind or without a guess.
QString show(NumberLine& line, const RoundVerdict& verdict);
}
