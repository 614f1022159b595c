#include "shortcategory.h"
#include "roundtable.h"

namespace {
// Round by round, the short word for Kolibrix's own category of that round.
const char* const Short[20] = {"Film",  "Musik", "Gesch.", "Fußball", "Bio",  "Fun",    "PC",      "Führer.", "Geo",   "Relig.",
                               "Mensch", "F1",  "USA",    "Netz",    "Physik", "Astro", "Chemie", "Politik", "Sport", "???"};
}

namespace ShortCategory {

QString of(int round, const QString& category)
{
    if (round >= 1 && round <= 20 && category == RoundTable::category(round))
        return QString::fromUtf8(Short[round - 1]);
    return category;
}

} // namespace ShortCategory
