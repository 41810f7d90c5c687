#pragma once

#include <cstdint>
#include <vector>

namespace bunstack::sfxgen {

// A mono mix buffer in floats, -1..1 nominal, rendered to 16-bit at the end.
class Track {
public:
    Track(int sampleRate, double seconds);
    explicit Track(int sampleRate, std::size_t samples);
    // A loop: whatever rings on past the end is heard again from the start, so the
    // loop point is as seamless as any other moment of the music.
    static Track Loop(int sampleRate, std::size_t samples);

    int SampleRate() const { return mRate; }
    std::size_t Size() const { return mMix.size(); }

    void Add(std::size_t at, double value) {
        if (mLoops && !mMix.empty()) {
            at %= mMix.size();
        }
        if (at < mMix.size()) {
            mMix[at] += value;
        }
    }

    // Soft-clips and converts; the shape keeps quiet passages linear.
    std::vector<std::int16_t> Render(double gain = 1.0) const;

private:
    int mRate;
    std::vector<double> mMix;
    bool mLoops = false;
};

enum class Wave { Square, Triangle, Sine };

// One pitched note: the oscillator starts at phase zero and the envelope
// returns to zero before `seconds` ends, so notes never click.
struct Note {
    double start = 0.0;    // seconds
    double seconds = 0.1;  // whole slot, release included
    double frequency = 440.0;
    double endFrequency = 0.0;  // 0 keeps the pitch
    double volume = 0.3;
    Wave wave = Wave::Square;
    double duty = 0.5;
    double attack = 0.004;
    double release = 0.02;
    double decay = 0.0;  // exponential decay rate per second after the attack, 0 for none
    // Above 0, square and triangle waves are built from their partials under this
    // frequency only: a naive square folds its upper partials back as hiss.
    double partialsBelowHz = 0.0;
};

void AddNote(Track& track, const Note& note);

// Deterministic white noise burst through a one-pole filter; highpass > 0 keeps only the hiss.
struct NoiseHit {
    double start = 0.0;
    double seconds = 0.05;
    double volume = 0.1;
    double decay = 60.0;
    double lowpass = 1.0;  // 0..1 smoothing factor, 1 = none
    bool highpass = false;
    std::uint32_t seed = 1;
};

void AddNoise(Track& track, const NoiseHit& hit);

double MidiToFrequency(int midi);

}  // namespace bunstack::sfxgen
