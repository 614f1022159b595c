/*
 * Computes the beep sample by sample as a sine with a quieter octave above it, shaped by an
 * envelope.
 */
#include "defaultcue.h"
#include <algorithm>
#include <cmath>
#include <numbers>

std::vector<std::int16_t> defaultCueSamples(int sampleRate)
{
    constexpr double Seconds = 0.3, Pitch = 880.0, Attack = 0.005, Release = 0.04, Loudness = 0.5;
    // At 44100 samples a second this makes 13230 samples.
    const auto count = static_cast<std::size_t>(Seconds * sampleRate);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = double(i) / sampleRate;
        // Soft edges so that neither end clicks; the decay makes it a "ding" rather than a tone.
        const double rise = std::min(1.0, t / Attack);
        // Stays at 1 until 0.26 s, then falls in a straight line towards 0 at 0.3 s.
        const double fall = std::min(1.0, (Seconds - t) / Release);
        const double envelope = rise * fall * std::exp(-6.0 * t);
        const double phase = 2 * std::numbers::pi * Pitch * t;
        const double wave = 0.8 * std::sin(phase) + 0.2 * std::sin(2 * phase);
        // The two sine weights add up to 1 and the envelope never exceeds 1, so values stay within
        // about 16384 either way and fit 16 bits.
        samples[i] = static_cast<std::int16_t>(std::lround(Loudness * 32767 * envelope * wave));
    }
    return samples;
}
