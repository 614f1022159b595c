#pragma once
// A stretch of mono sound that notes are mixed into, then turned into 16-bit samples.
#include "voice.h"
#include <cstdint>
#include <vector>

class Track {
public:
    Track(double seconds, int sampleRate);

    // A note of steady pitch, or one that glides from one pitch to another over its length.
    void addNote(double start, double length, double pitch, const Voice& voice, double loudness);
    void addGlide(double start, double length, double fromPitch, double toPitch, const Voice& voice, double loudness);

    // The whole track scaled so that its loudest sample reaches `peak` of full scale.
    std::vector<std::int16_t> samples(double peak) const;

private:
    std::vector<double> mix_;
    int sampleRate_;
};
