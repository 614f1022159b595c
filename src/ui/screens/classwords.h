#pragma once
// Words the Klassenquiz's screens share.
#include <QString>

namespace ClassWords {
// "Vorzeitig beendet nach 7 Runden" ("nach 1 Runde"): a class game the bell ended.
inline QString earlyEnd(int rounds)
{
    return rounds == 1 ? QStringLiteral("Vorzeitig beendet nach 1 Runde")
                       : QStringLiteral("Vorzeitig beendet nach %1 Runden").arg(rounds);
}
}
