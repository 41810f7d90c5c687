#include "music.hpp"

#include <array>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bunstack::sfxgen {

namespace {

// The loop sits under the effects: its lead and bass about 8 dB below an effect.
constexpr double kLeadVolume = 0.09;
constexpr double kBassVolume = 0.17;
// The lead's squares keep their partials under this, soft enough to play for minutes.
constexpr double kLeadPartialsBelowHz = 5000.0;

// 126 beats a minute makes a sixteenth exactly 2625 samples at 22050 Hz, so
// every bar is a whole number of samples and the loop length is exact.
constexpr int kSixteenthSamples = 2625;
constexpr double kSixteenth = static_cast<double>(kSixteenthSamples) / kMusicRate;
constexpr int kBars = 16;

// Lead melody: note names with lengths in sixteenths, one string per bar.
constexpr std::array<std::string_view, kBars> kMelody = {
    "E5:2 G5:2 C6:3 B5:1 A5:2 G5:2 E5:2 G5:2", "D5:2 G5:2 B5:3 A5:1 G5:4 R:4",
    "C5:2 E5:2 A5:3 G5:1 E5:2 A5:2 C6:4",      "A5:2 G5:2 F5:2 E5:2 F5:2 A5:2 C6:4",
    "G5:2 E5:2 C5:2 E5:2 G5:3 A5:1 G5:4",      "F5:2 D5:2 B4:2 D5:2 G5:4 F5:2 D5:2",
    "C5:2 F5:2 A5:2 C6:2 A5:2 F5:2 A5:2 C6:2", "B5:4 D6:4 B5:2 G5:2 R:4",
    "A5:3 B5:1 C6:2 A5:2 E5:4 A5:4",           "F5:3 G5:1 A5:2 F5:2 C5:4 R:4",
    "G5:2 C6:2 E6:2 D6:2 C6:2 G5:2 E5:4",      "D5:2 G5:2 B5:2 D6:2 B5:4 G5:4",
    "E5:2 A5:2 C6:4 B5:2 A5:2 E5:4",           "F5:2 A5:2 C6:4 D6:2 C6:2 A5:4",
    "G5:2 B5:2 D6:2 B5:2 G5:2 A5:2 B5:4",      "C6:6 G5:2 E5:4 G4:2 C5:2",
};

// Chord roots (MIDI) per bar: C G Am F C G F G | Am F C G Am F G C.
constexpr std::array<int, kBars> kRoots = {48, 43, 45, 41, 48, 43, 41, 43, 45, 41, 48, 43, 45, 41, 43, 48};

int ParseNote(std::string_view name) {
    if (name == "R") {
        return -1;
    }
    static constexpr std::array<int, 7> kSemitones = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') {
        throw std::invalid_argument("bad note name: " + std::string(name));
    }
    int semitone = kSemitones[static_cast<std::size_t>(name[0] - 'A')];
    std::size_t at = 1;
    if (name[at] == '#') {
        ++semitone;
        ++at;
    }
    const int octave = name[at] - '0';
    return 12 * (octave + 1) + semitone;
}

void AddMelody(Track& track) {
    for (int bar = 0; bar < kBars; ++bar) {
        std::istringstream words{std::string(kMelody[static_cast<std::size_t>(bar)])};
        std::string word;
        int step = 0;
        while (words >> word) {
            const std::size_t colon = word.find(':');
            const int note = ParseNote(std::string_view(word).substr(0, colon));
            const int length = std::stoi(word.substr(colon + 1));
            if (note >= 0) {
                const double start = (bar * 16 + step) * kSixteenth;
                AddNote(track, Note{start, length * kSixteenth * 0.92, MidiToFrequency(note), 0.0,
                                    kLeadVolume, Wave::Square, 0.25, 0.004, 0.03, 1.2, kLeadPartialsBelowHz});
            }
            step += length;
        }
        if (step != 16) {
            throw std::logic_error("melody bar " + std::to_string(bar) + " has " + std::to_string(step) +
                                   " sixteenths");
        }
    }
}

void AddBass(Track& track) {
    // Root, root, fifth, octave: a bouncing eighth-note line, each note ringing into
    // the next so the bass never drops out (the last one runs over the loop point).
    constexpr std::array<int, 8> kPattern = {0, 0, 7, 0, 12, 0, 7, 0};
    for (int bar = 0; bar < kBars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const int midi =
                kRoots[static_cast<std::size_t>(bar)] + kPattern[static_cast<std::size_t>(eighth)];
            const double start = (bar * 16 + eighth * 2) * kSixteenth;
            AddNote(track, Note{start, 2 * kSixteenth + 0.02, MidiToFrequency(midi), 0.0, kBassVolume,
                                Wave::Triangle, 0.5, 0.004, 0.04, 2.5});
        }
    }
}

void AddDrums(Track& track) {
    for (int bar = 0; bar < kBars; ++bar) {
        for (int beat = 0; beat < 4; ++beat) {
            const double beatStart = (bar * 16 + beat * 4) * kSixteenth;
            if (beat % 2 == 0) {
                // Soft kick.
                AddNote(track, Note{beatStart, 0.14, 95.0, 45.0, 0.18, Wave::Sine, 0.5, 0.002, 0.03, 18.0});
            }
            // Hats on the off-beats, a lighter one on each sixteenth after them.
            AddNoise(track, NoiseHit{beatStart + 2 * kSixteenth, 0.045, 0.04, 70.0, 0.5, true,
                                     static_cast<std::uint32_t>(bar * 4 + beat + 1)});
            AddNoise(track, NoiseHit{beatStart + 3 * kSixteenth, 0.03, 0.02, 90.0, 0.5, true,
                                     static_cast<std::uint32_t>(bar * 4 + beat + 101)});
        }
    }
}

}  // namespace

Track MusicLoop() {
    Track track = Track::Loop(kMusicRate, static_cast<std::size_t>(kBars) * 16U * kSixteenthSamples);
    AddMelody(track);
    AddBass(track);
    AddDrums(track);
    return track;
}

}  // namespace bunstack::sfxgen
