/*
 * Synthesizes pitched notes and noise bursts sample by sample and sums them into a Track. AddNote
 * and AddNoise turn start times into sample positions and mix through Track::Add, which wraps
 * positions on a looping track and otherwise drops those past the end. Sums may exceed 1.0 while
 * mixing; Render applies the gain, limits the result and converts it to 16 bits, leaving the
 * buffer unchanged.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bunstack::sfxgen {

Track::Track(int sampleRate, double seconds)
    : mRate(sampleRate), mMix(static_cast<std::size_t>(std::llround(seconds * sampleRate)), 0.0) {}

Track::Track(int sampleRate, std::size_t samples) : mRate(sampleRate), mMix(samples, 0.0) {}

Track Track::Loop(int sampleRate, std::size_t samples) {
    Track track(sampleRate, samples);
    track.mLoops = true;
    return track;
}

std::vector<std::int16_t> Track::Render(double gain) const {
    std::vector<std::int16_t> out(mMix.size());
    for (std::size_t i = 0; i < mMix.size(); ++i) {
        double v = mMix[i] * gain;
        // Gentle knee above 0.8 instead of hard clipping.
        if (std::abs(v) > 0.8) {
            const double sign = v < 0 ? -1.0 : 1.0;
            // Meets the linear part at 0.8 with slope 1, so there is no corner, and stays within
            // 1.0: an input of 1.0 becomes about 0.952.
            v = sign * (0.8 + 0.2 * std::tanh((std::abs(v) - 0.8) / 0.2));
        }
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    }
    return out;
}

namespace {

double NaiveWave(Wave wave, double phase, double duty) {
    switch (wave) {
        case Wave::Square:
            return phase < duty ? 1.0 : -1.0;
        case Wave::Triangle:
            return phase < 0.5 ? phase * 4.0 - 1.0 : 3.0 - phase * 4.0;
        case Wave::Sine:
            break;
    }
    return std::sin(phase * 2.0 * std::numbers::pi);
}

// The same waves summed from their Fourier partials up to `partials` (no DC, so a
// narrow pulse does not push the mix off centre).
double BandLimitedWave(Wave wave, double phase, double duty, int partials) {
    constexpr double kPi = std::numbers::pi;
    double v = 0.0;
    for (int n = 1; n <= partials; ++n) {
        if (wave == Wave::Square) {
            // The cosines are centred on the middle of the high part, duty / 2. The mean left out
            // is 2 * duty - 1, so -0.5 at duty 0.25.
            v += 4.0 / (n * kPi) * std::sin(n * kPi * duty) * std::cos(2.0 * kPi * n * (phase - duty / 2.0));
        } else if (wave == Wave::Triangle && n % 2 == 1) {
            // Odd partials alternate in sign: plus for 1, minus for 3, plus for 5.
            v += 8.0 / (kPi * kPi) * ((n / 2) % 2 == 0 ? 1.0 : -1.0) * std::sin(2.0 * kPi * n * phase) /
                 (n * n);
        }
    }
    return v;
}

}  // namespace

double MidiToFrequency(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void AddNote(Track& track, const Note& note) {
    const double rate = track.SampleRate();
    const std::size_t first = static_cast<std::size_t>(std::llround(note.start * rate));
    const std::size_t count = static_cast<std::size_t>(note.seconds * rate);
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double progress = static_cast<double>(i) / static_cast<double>(count);
        double f = note.frequency;
        if (note.endFrequency > 0.0) {
            // Glides by equal ratios, not equal steps: from 400 to 100 Hz, the halfway pitch is
            // 200.
            f = note.frequency * std::pow(note.endFrequency / note.frequency, progress);
        }
        double env = 1.0;
        if (t < note.attack) {
            env = t / note.attack;
        }
        if (note.decay > 0.0 && t >= note.attack) {
            env *= std::exp(-(t - note.attack) * note.decay);
        }
        const double left = note.seconds - t;
        if (left < note.release) {
            env *= std::max(0.0, left / note.release);
        }
        const bool bandLimited = note.partialsBelowHz > 0.0 && note.wave != Wave::Sine;
        // The partial count follows the current pitch: a limit of 8000 gives 18 partials at 440 Hz
        // and 9 at 880. The fundamental is kept even above the limit.
        const double v = bandLimited
                             ? BandLimitedWave(note.wave, phase, note.duty,
                                               std::max(1, static_cast<int>(note.partialsBelowHz / f)))
                             : NaiveWave(note.wave, phase, note.duty);
        track.Add(first + i, v * env * note.volume);
        // Phase is accumulated, not computed from t, so a changing pitch causes no jump; wrapping
        // keeps it below 1, as NaiveWave needs.
        phase += f / rate;
        phase -= std::floor(phase);
    }
}

void AddNoise(Track& track, const NoiseHit& hit) {
    const double rate = track.SampleRate();
    const std::size_t first = static_cast<std::size_t>(std::llround(hit.start * rate));
    const std::size_t count = static_cast<std::size_t>(hit.seconds * rate);
    // The + 1 keeps seed 0 from giving state 0, which the xorshift steps below could never leave.
    std::uint32_t state = hit.seed * 2654435761U + 1U;
    double smooth = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 2147483647.5 - 1.0;
        smooth += (white - smooth) * hit.lowpass;
        // With lowpass at 1, smooth equals white, so highpass then yields silence.
        const double v = hit.highpass ? white - smooth : smooth;
        const double t = static_cast<double>(i) / rate;
        double env = std::exp(-t * hit.decay);
        const double left = hit.seconds - t;
        env *= std::min({1.0, t / 0.001, left / 0.005});
        track.Add(first + i, v * env * hit.volume);
    }
}

}  // namespace bunstack::sfxgen
