#include "effects.hpp"

namespace bunstack::sfxgen {

namespace {

// Squares and triangles of the effects keep their partials under this: bright, never hissing.
constexpr double kEffectPartialsBelowHz = 4000.0;

}  // namespace

// The four effects are balanced to one loudness (about -12 LUFS over their loudest
// 100 ms), the reward chirp a little above the miss.

Track ButtonClick() {
    Track track(kEffectRate, 0.1);
    // A soft wooden blip: a falling triangle over a sine an octave down.
    AddNote(track, Note{0.0, 0.1, 880.0, 640.0, 0.6, Wave::Triangle, 0.5, 0.002, 0.03, 12.0,
                        kEffectPartialsBelowHz});
    AddNote(track, Note{0.0, 0.1, 440.0, 320.0, 0.3, Wave::Sine, 0.5, 0.002, 0.03, 12.0});
    return track;
}

Track Boom() {
    Track track(kEffectRate, 0.6);
    AddNote(track, Note{0.0, 0.6, 110.0, 38.0, 0.54, Wave::Sine, 0.5, 0.003, 0.08, 6.0});
    AddNote(track, Note{0.0, 0.25, 220.0, 60.0, 0.16, Wave::Triangle, 0.5, 0.002, 0.05, 14.0});
    AddNoise(track, NoiseHit{0.0, 0.45, 0.34, 9.0, 0.08, false, 7});
    return track;
}

Track MatchTile() {
    Track track(kEffectRate, 0.24);
    // A fifth up, C6 then G6, each sliding a little upward: a pulse for the sparkle,
    // a triangle an octave down for warmth.
    const double first = MidiToFrequency(84);
    const double second = MidiToFrequency(91);
    AddNote(track, Note{0.0, 0.08, first, first * 1.03, 0.3, Wave::Square, 0.25, 0.002, 0.02, 6.0,
                        kEffectPartialsBelowHz});
    AddNote(track, Note{0.0, 0.08, first / 2.0, first / 2.0 * 1.03, 0.3, Wave::Triangle, 0.5, 0.002, 0.02,
                        6.0, kEffectPartialsBelowHz});
    AddNote(track, Note{0.07, 0.17, second, second * 1.02, 0.3, Wave::Square, 0.25, 0.002, 0.06, 8.0,
                        kEffectPartialsBelowHz});
    AddNote(track, Note{0.07, 0.17, second / 2.0, second / 2.0 * 1.02, 0.3, Wave::Triangle, 0.5, 0.002, 0.06,
                        8.0, kEffectPartialsBelowHz});
    return track;
}

Track Ok() {
    Track track(kEffectRate, 0.62);
    // C major arpeggio C5 E5 G5 landing on C6.
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.08 * i;
        AddNote(track, Note{start, 0.09, MidiToFrequency(notes[i]), 0.0, 0.21, Wave::Square, 0.5, 0.003, 0.02,
                            0.0, kEffectPartialsBelowHz});
        AddNote(track, Note{start, 0.09, MidiToFrequency(notes[i] - 12), 0.0, 0.18, Wave::Triangle, 0.5,
                            0.003, 0.02, 0.0, kEffectPartialsBelowHz});
    }
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(84), 0.0, 0.22, Wave::Square, 0.5, 0.003, 0.12, 3.0,
                        kEffectPartialsBelowHz});
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(76), 0.0, 0.14, Wave::Square, 0.25, 0.003, 0.12, 3.0,
                        kEffectPartialsBelowHz});
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(60), 0.0, 0.22, Wave::Triangle, 0.5, 0.003, 0.12, 2.0,
                        kEffectPartialsBelowHz});
    return track;
}

}  // namespace bunstack::sfxgen
