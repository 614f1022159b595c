#pragma once
// The colour of a tone: its partials, how it starts and ends, and how it wavers.
#include <vector>

struct Partial {
    double ratio;    // frequency as a multiple of the note's pitch
    double gain;     // loudness against the other partials
    double decay;    // how fast it dies away, per second (0: it holds)
};

struct Voice {
    std::vector<Partial> partials;
    double attack;          // seconds from silence to full loudness
    double release;         // seconds from full loudness back to silence at the note's end
    double vibratoHz = 0;
    double vibratoDepth = 0; // as a fraction of the pitch
};
