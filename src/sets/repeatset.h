#pragma once
// What a class got wrong, as a set of its own to play or practise: the rounds chosen, each with
// its question and answers as the board showed them, in the round it was asked in.
#include "roundrecord.h"
#include "setdocument.h"
#include "setfolder.h"
#include <QDateTime>
#include <vector>

namespace RepeatSet {

// The rounds as a set's rows: Runde, the set's own category (empty for Kolibrix's own question,
// whose round shows its own), the question and the right answer first.
SetDocument of(const std::vector<RoundRecord>& rounds);
// "Klasse7b – zum Wiederholen" for a game with the set "Klasse7b"; "Klassenquiz 04.01.2027 – zum
// Wiederholen" for one with Kolibrix's own questions, on the day it ended (local time).
QString nameFor(const QString& questionSet, const QDateTime& when);

struct Saved {
    QString name;  // as the folder lists it; empty when nothing was saved
    QString fault; // why nothing was saved
};
// Writes the set into the folder as an .xlsx, under the name or, when that is taken, with a
// number after it ("… (2)").
Saved save(const SetFolder& folder, const QString& name, const SetDocument& document);

}
