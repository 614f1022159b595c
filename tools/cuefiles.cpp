// Writes the game's four sound cues into the folder given on the command line.
#include "pcmwave.h"
#include "track.h"
#include <cstdio>
#include <fstream>
#include <string>

namespace {
constexpr int SampleRate = 44100;
constexpr double Peak = 0.7; // about -3 dB: loud enough, with room to spare

// Pitches of the notes used, in hertz.
constexpr double G3 = 196.00, G4 = 392.00, C5 = 523.25, E5 = 659.26, G5 = 783.99, C6 = 1046.50,
                 E6 = 1318.51, G6 = 1567.98;

// A glockenspiel-like ring: slightly stretched overtones that die away faster than the ground tone.
const Voice Bell{{{1.0, 1.0, 2.5}, {2.0, 0.45, 4.0}, {3.01, 0.2, 7.0}, {4.2, 0.08, 11.0}}, 0.004, 0.08};
// Brighter and shorter, for the right answer.
const Voice Chime{{{1.0, 1.0, 4.0}, {2.0, 0.5, 6.0}, {3.0, 0.25, 9.0}, {5.4, 0.06, 16.0}}, 0.003, 0.06};
// A soft brass: the overtones of a trumpet-like note, with a little vibrato.
const Voice Brass{{{1, 1.0, 0}, {2, 0.75, 0}, {3, 0.55, 0}, {4, 0.38, 0}, {5, 0.25, 0}, {6, 0.15, 0}, {7, 0.08, 0}},
                  0.03, 0.06, 5.5, 0.004};
// A low buzz: many overtones, like a muted horn, wavering a little.
const Voice Buzz{{{1, 1.0, 0}, {2, 0.5, 0}, {3, 0.33, 0}, {4, 0.25, 0}, {5, 0.2, 0}, {6, 0.16, 0}, {7, 0.14, 0},
                  {8, 0.12, 0}, {9, 0.1, 0}, {10, 0.09, 0}},
                 0.015, 0.12, 7.0, 0.012};

// The welcome: a rising C major arpeggio whose top note rings out over the chord.
Track intro()
{
    Track track(1.5, SampleRate);
    track.addNote(0.00, 1.45, C5, Bell, 0.55);
    track.addNote(0.14, 1.31, E5, Bell, 0.50);
    track.addNote(0.28, 1.17, G5, Bell, 0.45);
    track.addNote(0.42, 1.03, C6, Bell, 0.60);
    return track;
}

// Right: three quick notes upwards, bright and short.
Track right()
{
    Track track(0.5, SampleRate);
    track.addNote(0.00, 0.45, C6, Chime, 0.45);
    track.addNote(0.07, 0.40, E6, Chime, 0.45);
    track.addNote(0.14, 0.34, G6, Chime, 0.55);
    return track;
}

// Wrong: two slightly sour low voices sliding down an octave.
Track wrong()
{
    Track track(0.6, SampleRate);
    track.addGlide(0.0, 0.58, G3, G3 / 2, Buzz, 0.5);
    track.addGlide(0.0, 0.58, G3 * 0.94, G3 * 0.94 / 2, Buzz, 0.35);
    return track;
}

// The win: three short calls and a held major chord.
Track finish()
{
    Track track(1.5, SampleRate);
    track.addNote(0.00, 0.13, G4, Brass, 0.6);
    track.addNote(0.15, 0.13, G4, Brass, 0.6);
    track.addNote(0.30, 0.13, G4, Brass, 0.6);
    track.addNote(0.45, 1.02, C5, Brass, 0.6);
    track.addNote(0.45, 1.02, E5, Brass, 0.35);
    track.addNote(0.45, 1.02, G5, Brass, 0.3);
    return track;
}

bool write(const std::string& folder, const char* fileName, const Track& track)
{
    const std::vector<std::int16_t> samples = track.samples(Peak);
    const std::vector<char> wave = pcmWaveFile(samples, SampleRate);
    std::ofstream file(folder + "/" + fileName, std::ios::binary);
    file.write(wave.data(), static_cast<std::streamsize>(wave.size()));
    return bool(file);
}
}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    const bool written = write(folder, "intro.vkx", intro()) && write(folder, "richtig.vkx", right())
        && write(folder, "falsch.vkx", wrong()) && write(folder, "fertig.vkx", finish());
    if (!written) {
        std::fprintf(stderr, "cannot write the sound cues into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
