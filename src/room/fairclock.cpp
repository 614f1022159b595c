/*
 * Works out how many milliseconds after the question an answer counts, and from them its tenth.
 */
#include "fairclock.h"
#include <algorithm>

namespace FairClock {

qint64 countedMs(const Answer& answer)
{
    const qint64 sinceSent = std::max<qint64>(0, answer.sinceSentMs);
    // An unmeasured round trip of -1 becomes 0 here, so nothing is taken off.
    const qint64 takenOff = std::clamp<qint64>(answer.roundTripMs, 0, MaxTakenOffMs);
    qint64 counted = sinceSent - takenOff;
    if (answer.sinceShownMs)
        counted = std::max(counted, *answer.sinceShownMs);
    return std::clamp<qint64>(counted, 0, sinceSent);
}

int countedTenth(const Answer& answer) { return int(countedMs(answer) / 100); }

} // namespace FairClock
