// The cue files the build synthesized: plain 16-bit PCM mono WAV that the player accepts, of the
// length each cue is meant to have, and clean: no clipping, no offset, silent at both ends.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {
// Header values are stored as found; apart from the size of the format chunk, it is the test that
// judges them, so one wrong field shows up by itself.
struct Wave {
    std::uint16_t format = 0, channels = 0, bitsPerSample = 0, blockAlign = 0;
    std::uint32_t sampleRate = 0, byteRate = 0;
    std::vector<std::int16_t> samples;
};

// Reads a little-endian number by shifting in the highest byte first: the bytes 44 AC 00 00 give
// 0xAC44, which is 44100. The at() call throws beyond the end instead of reading past it. Four
// bytes are the most the result can hold.
std::uint32_t number(const std::vector<unsigned char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes.at(at + i);
    return value;
}

// Reads the file chunk by chunk as any player would; fails the test on a malformed file.
void readWave(const std::string& path, Wave& wave)
{
    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // 44 is 12 bytes of RIFF header, 8 + 16 of format chunk and 8 of data chunk header; the fixed
    // offsets below rely on it.
    ASSERT_GE(bytes.size(), 44u);
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    // The RIFF size leaves out the first eight bytes: a file of 1044 bytes must say 1036.
    ASSERT_EQ(number(bytes, 4, 4), bytes.size() - 8) << "RIFF size";
    ASSERT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
    bool sawFormat = false, sawData = false;
    // `at` stands on a chunk header at the top of each turn. Chunks with other ids are skipped,
    // and fewer than eight leftover bytes end the loop.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string id(bytes.begin() + at, bytes.begin() + at + 4);
        const std::uint32_t size = number(bytes, at + 4, 4);
        ASSERT_LE(at + 8 + size, bytes.size()) << id << " runs past the end";
        if (id == "fmt ") {
            ASSERT_EQ(size, 16u) << "the plain PCM header, not the extensible one";
            wave.format = std::uint16_t(number(bytes, at + 8, 2));
            wave.channels = std::uint16_t(number(bytes, at + 10, 2));
            wave.sampleRate = number(bytes, at + 12, 4);
            wave.byteRate = number(bytes, at + 16, 4);
            wave.blockAlign = std::uint16_t(number(bytes, at + 20, 2));
            wave.bitsPerSample = std::uint16_t(number(bytes, at + 22, 2));
            sawFormat = true;
        } else if (id == "data") {
            ASSERT_TRUE(sawFormat) << "data before its format";
            ASSERT_EQ(size % 2, 0u);
            // The cast restores the sign: the bytes FF FF read as 65535 and become -1.
            for (std::size_t i = 0; i < size; i += 2)
                wave.samples.push_back(std::int16_t(number(bytes, at + 8 + i, 2)));
            sawData = true;
        }
        // Chunks start at even offsets, and the padding byte is not counted in the size: a chunk
        // of 5 bytes moves `at` on by 14.
        at += 8 + size + (size % 2);
    }
    ASSERT_TRUE(sawFormat && sawData);
}

struct CueFile {
    const char* name;
    double shortest, longest; // seconds
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CueFile.
void PrintTo(const CueFile& cue, std::ostream* out) { *out << cue.name; }

class CueFileTest : public ::testing::TestWithParam<CueFile> {};

TEST_P(CueFileTest, IsACleanPcmWaveOfItsLength)
{
    Wave wave;
    readWave(std::string(KOLIBRIX_CUE_FOLDER "/") + GetParam().name, wave);
    // A failed ASSERT leaves readWave but not its caller; this keeps the checks below from running
    // on a half-filled Wave.
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(wave.format, 1) << "integer PCM";
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.bitsPerSample, 16);
    EXPECT_EQ(wave.blockAlign, 2);
    EXPECT_GE(wave.sampleRate, 22050u);
    EXPECT_EQ(wave.byteRate, wave.sampleRate * 2);

    // With one channel a sample is a whole frame, so 22050 samples at 44100 Hz last 0.5 seconds.
    const double seconds = double(wave.samples.size()) / wave.sampleRate;
    EXPECT_GE(seconds, GetParam().shortest);
    EXPECT_LE(seconds, GetParam().longest);

    double sum = 0;
    int loudest = 0;
    for (std::int16_t sample : wave.samples) {
        sum += sample;
        loudest = std::max(loudest, std::abs(int(sample)));
    }
    constexpr double FullScale = 32768;
    // In sample values the peak must lie from 9831 to 31129.
    EXPECT_LT(loudest / FullScale, 0.95) << "headroom: nothing clips";
    EXPECT_GT(loudest / FullScale, 0.3) << "loud enough to hear";
    EXPECT_LT(std::abs(sum / wave.samples.size()) / FullScale, 0.002) << "no offset from the zero line";
    EXPECT_LT(std::abs(wave.samples.front()) / FullScale, 0.01) << "starts in silence, without a click";
    EXPECT_LT(std::abs(wave.samples.back()) / FullScale, 0.01) << "ends in silence, without a click";
}

INSTANTIATE_TEST_SUITE_P(Cues, CueFileTest,
                         ::testing::Values(CueFile{"intro.vkx", 1.2, 2.0}, CueFile{"richtig.vkx", 0.3, 0.8},
                                           CueFile{"falsch.vkx", 0.4, 0.9}, CueFile{"fertig.vkx", 1.2, 2.0}),
                         [](const auto& info) {
                             // GoogleTest allows no dot in a test name, so "intro.vkx" becomes
                             // "intro".
                             const std::string name = info.param.name;
                             return name.substr(0, name.find('.'));
                         });
}
