// The generated sounds are valid WAV files and the music loops without a click.

#include "content_files.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>

namespace {

// Both bounds are inclusive and count seconds of playing time, not samples.
struct SoundCase {
    const char* file;
    double minSeconds;
    double maxSeconds;
};

constexpr SoundCase kSounds[] = {
    {"BUTTON_CLICK.wav", 0.02, 0.3}, {"BOOM.wav", 0.2, 1.5},
    {"MATCH_TILE.wav", 0.05, 0.6},   {"OK.wav", 0.2, 1.5},
    {"BGM.wav", 30.0, 300.0},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SoundCase; without it a failing case prints as raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) {
    *os << c.file;
}

std::filesystem::path SoundPath(const char* file) {
    return content_test::AssetsDir() / "streaming" / file;
}

class SoundFileTest : public ::testing::TestWithParam<SoundCase> {};

TEST_P(SoundFileTest, IsAnAudible16BitPcmWavOfTheRightLength) {
    const content_test::Wav wav = content_test::ReadWav(SoundPath(GetParam().file));
    EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
    EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100) << wav.sampleRate;
    EXPECT_EQ(wav.bitsPerSample, 16);
    ASSERT_EQ(wav.samples.size() % static_cast<std::size_t>(wav.channels), 0U);
    // The samples of all channels lie in one vector, so 88200 values in stereo at 44100 Hz are 1
    // s, not 2.
    const double seconds = static_cast<double>(wav.samples.size()) / static_cast<double>(wav.channels) /
                           static_cast<double>(wav.sampleRate);
    EXPECT_GE(seconds, GetParam().minSeconds);
    EXPECT_LE(seconds, GetParam().maxSeconds);
    int peak = 0;
    for (std::int16_t s : wav.samples) {
        // Widened before abs, because 32768, the magnitude of the lowest 16-bit sample, doesn't
        // fit in 16 bits.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 3000) << "too quiet";
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundFileTest, ::testing::ValuesIn(kSounds),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             std::string name = info.param.file;
                             // Test names may hold only letters, digits and underscores, so
                             // "BOOM.wav" becomes "BOOM". A file name without a dot would make
                             // resize throw.
                             name.resize(name.find('.'));
                             return name;
                         });

TEST(MusicLoop, RunsIntoItsStartWithoutAClick) {
    const content_test::Wav wav = content_test::ReadWav(SoundPath("BGM.wav"));
    ASSERT_EQ(wav.channels, 1);
    const auto& s = wav.samples;
    ASSERT_GT(s.size(), 4U);
    const int first = s.front();
    const int last = s.back();
    // The loop point joins last to first: value and slope must both carry on.
    EXPECT_LE(std::abs(last - first), 64);
    // For an ending 90, 100 and a start 112, 121 the slopes are 10 and 9 and the seam step is 12,
    // so the three differences are 12, 1 and 2, all within 64.
    const int slopeIn = last - s[s.size() - 2];
    const int slopeOut = s[1] - first;
    EXPECT_LE(std::abs(slopeIn - slopeOut), 64);
    const int seamStep = first - last;
    EXPECT_LE(std::abs(seamStep - slopeIn), 64);
}

// Mono 16-bit sound at 22050 Hz reaches this size after about 142 s, well before the 300 s that
// kSounds allows.
TEST(MusicLoop, StaysUnderSixMegabytes) {
    EXPECT_LT(std::filesystem::file_size(SoundPath("BGM.wav")), 6U * 1024U * 1024U);
}

TEST(WavReader, RejectsAFileThatIsNotRiff) {
    const std::filesystem::path bogus = std::filesystem::temp_directory_path() / "bunstack_not_a.wav";
    {
        // The inner block closes the stream, so the text is on disk before ReadWav opens the file.
        std::ofstream out(bogus, std::ios::binary);
        out << "this is not a wave file at all";
    }
    EXPECT_THROW(content_test::ReadWav(bogus), std::runtime_error);
    std::filesystem::remove(bogus);
}

}  // namespace
