/*
 * Writes a fixed 44-byte header and then the samples, all through two helpers that append to one
 * buffer. The sizes in the header are worked out beforehand from the number of samples.
 */
#include "pcmwave.h"

namespace {
// Byte by byte: GCC 12 takes a range insert after reserve() for an overflow it is not.
void putText(std::vector<char>& out, const char (&text)[5])
{
    // The array's fifth character is the closing null, which must not reach the file.
    for (int i = 0; i < 4; ++i)
        out.push_back(text[i]);
}

// WAV numbers are little-endian whatever the machine.
void putNumber(std::vector<char>& out, std::uint32_t value, int bytes)
{
    // The lowest byte goes first: 44100 is 0xAC44 and leaves as 44 AC 00 00 when four bytes are
    // asked for.
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}
}

std::vector<char> pcmWaveFile(std::span<const std::int16_t> samples, int sampleRate)
{
    constexpr std::uint32_t FormatChunkSize = 16, Pcm = 1, Channels = 1, BytesPerSample = 2;
    const auto dataSize = static_cast<std::uint32_t>(samples.size() * BytesPerSample);

    std::vector<char> out;
    out.reserve(44 + dataSize);
    putText(out, "RIFF");
    // Counts what follows this field: 26460 bytes of data give 4 + 24 + 26468 = 26496.
    putNumber(out, 4 + (8 + FormatChunkSize) + (8 + dataSize), 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putNumber(out, FormatChunkSize, 4);
    putNumber(out, Pcm, 2);
    putNumber(out, Channels, 2);
    putNumber(out, static_cast<std::uint32_t>(sampleRate), 4);
    putNumber(out, static_cast<std::uint32_t>(sampleRate) * Channels * BytesPerSample, 4);
    putNumber(out, Channels * BytesPerSample, 2);
    putNumber(out, 8 * BytesPerSample, 2);
    putText(out, "data");
    putNumber(out, dataSize, 4);
    // A negative sample keeps its two's-complement bits: -1 is written as FF FF.
    for (std::int16_t sample : samples)
        putNumber(out, static_cast<std::uint16_t>(sample), 2);
    return out;
}
