/*
 * Sums synthesised notes into one buffer of doubles, then converts the sum to 16-bit samples.
 * Notes may overlap, since each is added to what the buffer already holds. Loudness is relative
 * until the conversion, which scales everything by the loudest value found.
 */
#include "track.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// Rises and falls along half a cosine: no corner in the envelope, so no click.
double smoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}
}

Track::Track(double seconds, int sampleRate)
    : mix_(static_cast<std::size_t>(seconds * sampleRate), 0.0), sampleRate_(sampleRate)
{
}

void Track::addNote(double start, double length, double pitch, const Voice& voice, double loudness)
{
    addGlide(start, length, pitch, pitch, voice, loudness);
}

void Track::addGlide(double start, double length, double fromPitch, double toPitch, const Voice& voice,
                     double loudness)
{
    const auto first = static_cast<std::size_t>(start * sampleRate_);
    const auto count = static_cast<std::size_t>(length * sampleRate_);
    const double nyquist = sampleRate_ / 2.0;
    std::vector<double> phases(voice.partials.size(), 0.0);
    // A note running past the track's end is cut off there, without its release.
    for (std::size_t i = 0; i < count && first + i < mix_.size(); ++i) {
        const double t = double(i) / sampleRate_;
        // The pitch glides evenly on the musical scale, not in hertz.
        const double glide = fromPitch * std::pow(toPitch / fromPitch, t / length);
        const double pitch = glide * (1 + voice.vibratoDepth * std::sin(2 * std::numbers::pi * voice.vibratoHz * t));
        // The release counts back from the note's end; in a note shorter than attack plus release
        // the two curves overlap and full loudness is not reached.
        const double envelope = smoothStep(t / voice.attack) * smoothStep((length - t) / voice.release);
        double value = 0;
        for (std::size_t k = 0; k < voice.partials.size(); ++k) {
            const Partial& partial = voice.partials[k];
            const double frequency = pitch * partial.ratio;
            if (frequency >= 0.9 * nyquist)
                continue; // would fold back as a false tone
            // Phase is accumulated because glide and vibrato change the frequency; frequency times
            // t would make the wave jump.
            phases[k] += 2 * std::numbers::pi * frequency / sampleRate_;
            value += partial.gain * std::exp(-partial.decay * t) * std::sin(phases[k]);
        }
        mix_[first + i] += loudness * envelope * value;
    }
}

std::vector<std::int16_t> Track::samples(double peak) const
{
    double loudest = 0;
    for (double value : mix_)
        loudest = std::max(loudest, std::abs(value));
    // A silent track gets scale 0 instead of a division by zero. With peak 0.5 and loudest 2.0,
    // scale is 8191.75. Keep peak within 1, or samples overflow 16 bits.
    const double scale = loudest > 0 ? peak * 32767 / loudest : 0;
    std::vector<std::int16_t> out(mix_.size());
    std::transform(mix_.begin(), mix_.end(), out.begin(),
                   [scale](double value) { return static_cast<std::int16_t>(std::lround(value * scale)); });
    return out;
}
