#pragma once
// The cue that sounds when a cue file is missing or cannot be played: a short soft beep, made
// in memory so that it is always there.
#include <cstdint>
#include <vector>

std::vector<std::int16_t> defaultCueSamples(int sampleRate);
