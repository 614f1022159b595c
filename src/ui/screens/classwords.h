#pragma once
// Words the Klassenquiz's screens share.
#include "classrules.h"
#include <QString>

namespace ClassWords {
// "Vorzeitig beendet nach 7 Runden" ("nach 1 Runde"): a class game the bell ended.
inline QString earlyEnd(int rounds)
{
    return rounds == 1 ? QStringLiteral("Vorzeitig beendet nach 1 Runde")
                       : QStringLiteral("Vorzeitig beendet nach %1 Runden").arg(rounds);
}
// How a right answer wins its points, as the lobby names it.
inline QString scoring(ClassRules::Scoring scoring)
{
    switch (scoring) {
    case ClassRules::Scoring::RightCounts: return QStringLiteral("Richtig zählt");
    case ClassRules::Scoring::NoClock: return QStringLiteral("Ohne Uhr");
    default: return QStringLiteral("Schnell und richtig");
    }
}
// "Mehr Zeit 1,5×", "Mehr Zeit 2×", "normale Zeit": a player's own time.
inline QString ownTime(int ownTime)
{
    switch (ownTime) {
    case ClassRules::HalfAgainTime: return QStringLiteral("Mehr Zeit 1,5×");
    case ClassRules::DoubleTime: return QStringLiteral("Mehr Zeit 2×");
    default: return QStringLiteral("normale Zeit");
    }
}
}
