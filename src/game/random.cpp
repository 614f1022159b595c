#include "random.h"
#include <chrono>

Random Random::seededFromClock()
{
    return Random(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())
                  ^ static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Random::uniform()
{
    // 53 random bits give a double in [0, 1) that never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}
