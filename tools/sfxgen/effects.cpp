#include "effects.hpp"

namespace bunstack::sfxgen {

Track ButtonClick() {
    Track track(kEffectRate, 0.07);
    AddNote(track, Note{0.0, 0.07, 900.0, 620.0, 0.45, Wave::Triangle, 0.5, 0.002, 0.02, 40.0});
    return track;
}

Track Boom() {
    Track track(kEffectRate, 0.6);
    AddNote(track, Note{0.0, 0.6, 110.0, 38.0, 0.85, Wave::Sine, 0.5, 0.003, 0.08, 6.0});
    AddNote(track, Note{0.0, 0.25, 220.0, 60.0, 0.25, Wave::Triangle, 0.5, 0.002, 0.05, 14.0});
    AddNoise(track, NoiseHit{0.0, 0.45, 0.55, 9.0, 0.08, false, 7});
    return track;
}

Track MatchTile() {
    Track track(kEffectRate, 0.2);
    // Fifth up: E6 then B6, each sliding slightly upward.
    AddNote(track, Note{0.0, 0.075, MidiToFrequency(88), MidiToFrequency(88) * 1.03, 0.28, Wave::Square, 0.25,
                        0.002, 0.015, 8.0});
    AddNote(track, Note{0.07, 0.13, MidiToFrequency(95), MidiToFrequency(95) * 1.02, 0.28, Wave::Square, 0.25,
                        0.002, 0.05, 10.0});
    return track;
}

Track Ok() {
    Track track(kEffectRate, 0.62);
    // C major arpeggio C5 E5 G5 landing on C6.
    const int notes[] = {72, 76, 79};
    for (int i = 0; i < 3; ++i) {
        const double start = 0.08 * i;
        AddNote(track,
                Note{start, 0.09, MidiToFrequency(notes[i]), 0.0, 0.24, Wave::Square, 0.5, 0.003, 0.02, 0.0});
        AddNote(track, Note{start, 0.09, MidiToFrequency(notes[i] - 12), 0.0, 0.2, Wave::Triangle, 0.5, 0.003,
                            0.02, 0.0});
    }
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(84), 0.0, 0.26, Wave::Square, 0.5, 0.003, 0.12, 3.0});
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(76), 0.0, 0.16, Wave::Square, 0.25, 0.003, 0.12, 3.0});
    AddNote(track, Note{0.24, 0.38, MidiToFrequency(60), 0.0, 0.25, Wave::Triangle, 0.5, 0.003, 0.12, 2.0});
    return track;
}

}  // namespace bunstack::sfxgen
