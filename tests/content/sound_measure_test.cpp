// The measures behind the sound checks, on signals whose answers are known.

#include "sound_measure.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using content_test::Signal;

// Starts at phase zero and drops a fraction of a sample at the end.
Signal Sine(int rate, double hz, double amplitude, double seconds) {
    Signal s{rate, {}};
    const auto count = static_cast<std::size_t>(seconds * rate);
    for (std::size_t i = 0; i < count; ++i) {
        s.samples.push_back(amplitude *
                            std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    }
    return s;
}

TEST(SoundMeasure, LevelsOfASine) {
    const Signal s = Sine(44100, 440.0, 0.5, 1.0);
    EXPECT_NEAR(content_test::Peak(s), 0.5, 1e-3);
    // The RMS of a sine is its amplitude over the square root of 2: 0.5 gives 0.354, which is
    // -9.03 dB.
    EXPECT_NEAR(content_test::Decibels(content_test::Rms(s)), -9.03, 0.01);
    EXPECT_NEAR(content_test::Decibels(content_test::LoudestWindowRms(s, 0.05)), -9.03, 0.05);
    EXPECT_EQ(content_test::Decibels(0.0), -200.0);
}

TEST(SoundMeasure, FullScaleToneReadsMinusThreeLufsAtEveryRate) {
    // BS.1770's reference: a 997 Hz sine at full scale measures -3.01 LKFS.
    for (const int rate : {48000, 44100, 22050}) {
        SCOPED_TRACE(rate);
        EXPECT_NEAR(content_test::EffectLoudness(Sine(rate, 997.0, 1.0, 1.0)), -3.01, 0.05);
    }
    EXPECT_NEAR(content_test::ProgrammeLoudness(Sine(44100, 997.0, 1.0, 1.0)), -3.01, 0.05);
    // Half as long as the window: half the energy, 3 dB quieter.
    EXPECT_NEAR(content_test::EffectLoudness(Sine(44100, 997.0, 1.0, 0.05)), -6.02, 0.1);
}

TEST(SoundMeasure, KWeightingLiftsHighsAndCutsTheLowestBass) {
    const double tone = content_test::EffectLoudness(Sine(44100, 997.0, 0.5, 0.5));
    // Both limits are relative to the 997 Hz tone of the same amplitude and length, so only the
    // weighting can make the difference.
    EXPECT_GT(content_test::EffectLoudness(Sine(44100, 4000.0, 0.5, 0.5)), tone + 3.0);
    EXPECT_LT(content_test::EffectLoudness(Sine(44100, 25.0, 0.5, 0.5)), tone - 4.0);
}

TEST(SoundMeasure, SpectrumFindsWhereTheEnergyIs) {
    struct Case {
        double hz;
        double below4k;
    };
    // The tones lie far from the 4 kHz limit compared with the width of a bin, so what the window
    // spreads around them stays on one side and the share is close to 0 or 1.
    for (const Case c : {Case{1000.0, 1.0}, Case{2500.0, 1.0}, Case{8000.0, 0.0}}) {
        SCOPED_TRACE(c.hz);
        const content_test::Spectrum spectrum = content_test::SpectrumOf(Sine(44100, c.hz, 0.5, 0.3));
        EXPECT_NEAR(spectrum.centroidHz, c.hz, 0.02 * c.hz);
        EXPECT_NEAR(spectrum.powerBelow4kHz, c.below4k, 1e-3);
    }
}

TEST(SoundMeasure, QuietestLoopWindowFindsASilentTail) {
    Signal s = Sine(22050, 220.0, 0.3, 1.0);
    // A sine of amplitude 0.3 has an RMS of 0.212, or -13.5 dB, in any window of several periods,
    // including those over the seam.
    EXPECT_GT(content_test::Decibels(content_test::QuietestLoopWindowRms(s, 0.03)), -15.0);
    // Adds 882 silent samples. The window is 662 long and moves by 165, so wherever the steps
    // fall, at least one window lies wholly in the silence.
    s.samples.resize(s.samples.size() + 22050 * 40 / 1000, 0.0);
    EXPECT_LT(content_test::Decibels(content_test::QuietestLoopWindowRms(s, 0.03)), -100.0);
}

}  // namespace
