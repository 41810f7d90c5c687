// How the shipped sounds play together: the four effects at one loudness, a
// reward that is bright without hiss, and a music loop with no gap at its seam.

#include "content_files.hpp"
#include "sound_measure.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <string>

namespace {

using content_test::Decibels;
using content_test::Signal;

constexpr const char* kEffects[] = {"BUTTON_CLICK", "BOOM", "MATCH_TILE", "OK"};

Signal Load(const std::string& name) {
    return content_test::ToSignal(
        content_test::ReadWav(content_test::AssetsDir() / "streaming" / (name + ".wav")));
}

TEST(SoundCharacter, EffectsSitWithinThreeDecibelsOfEachOther) {
    std::map<std::string, double> loudness;
    std::cout << "effect        peak dBFS  RMS dBFS  RMS 50ms-peak dBFS  loudness LUFS(100ms)  centroid Hz  "
                 "power<4kHz\n";
    for (const char* name : kEffects) {
        const Signal s = Load(name);
        const content_test::Spectrum spectrum = content_test::SpectrumOf(s);
        loudness[name] = content_test::EffectLoudness(s);
        char line[200];
        std::snprintf(line, sizeof line, "%-13s %9.1f %9.1f %19.1f %21.1f %12.0f %10.2f\n", name,
                      Decibels(content_test::Peak(s)), Decibels(content_test::Rms(s)),
                      Decibels(content_test::LoudestWindowRms(s, 0.05)), loudness[name], spectrum.centroidHz,
                      spectrum.powerBelow4kHz);
        std::cout << line;
    }
    const auto [quietest, loudest] = std::minmax_element(
        loudness.begin(), loudness.end(), [](const auto& x, const auto& y) { return x.second < y.second; });
    EXPECT_LE(loudest->second - quietest->second, 3.0)
        << loudest->first << " is " << loudest->second - quietest->second << " dB louder than "
        << quietest->first;
    // A right tap is at least as present as a miss.
    EXPECT_GE(loudness["MATCH_TILE"], loudness["BOOM"]);
}

TEST(SoundCharacter, EffectsLeaveHeadroom) {
    for (const char* name : kEffects) {
        EXPECT_LT(Decibels(content_test::Peak(Load(name))), -0.5) << name;
    }
}

TEST(SoundCharacter, MatchChirpIsBrightWithoutHiss) {
    const content_test::Spectrum spectrum = content_test::SpectrumOf(Load("MATCH_TILE"));
    EXPECT_LT(spectrum.centroidHz, 3000.0);
    EXPECT_GT(spectrum.powerBelow4kHz, 0.9);
    // Bright still: a chirp, not a thump.
    EXPECT_GT(spectrum.centroidHz, 700.0);
}

TEST(SoundCharacter, MusicSitsUnderTheEffects) {
    const double music = content_test::ProgrammeLoudness(Load("BGM"));
    std::cout << "BGM loudness " << music << " LUFS\n";
    for (const char* name : kEffects) {
        EXPECT_LE(music, content_test::EffectLoudness(Load(name)) - 6.0) << name;
    }
}

TEST(SoundCharacter, MusicPlaysOnThroughItsLoopPoint) {
    const Signal music = Load("BGM");
    const double overall = Decibels(content_test::Rms(music));
    // Read round the loop, no 30 ms anywhere (the seam included) drops out of the music.
    EXPECT_GT(Decibels(content_test::QuietestLoopWindowRms(music, 0.03)), overall - 30.0);
}

}  // namespace
