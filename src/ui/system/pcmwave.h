#pragma once
// The bytes of a waveform-audio file: 16-bit PCM, one channel. The sound cues are written in
// this plain form because the player refuses the float and "extensible" variants.
#include <cstdint>
#include <span>
#include <vector>

std::vector<char> pcmWaveFile(std::span<const std::int16_t> samples, int sampleRate);
