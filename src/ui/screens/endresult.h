#pragma once
// The line the end screen of a game adds to what it has always shown: the game's points and its
// place in the high-score table, and after a time-out that the time was up.
#include <QString>

namespace EndResult {
// "168,8 Punkte · Platz 2 der Highscore-Liste", "0 Punkte · nicht in der Highscore-Liste";
// place 0 is no place. The points in tenths, written the German way whatever the locale.
QString line(int scoreTenths, int place, bool timedOut);
}
