#pragma once

// Levels and colour of a sound as the ear meets them: peak, RMS, loudness after
// the ITU-R BS.1770 K-weighting, and where its spectrum sits.

#include <vector>

namespace content_test {

struct Wav;

// Mono samples in -1..1 (a stereo file is averaged), with their rate.
struct Signal {
    int rate = 0;
    std::vector<double> samples;
};

Signal ToSignal(const Wav& wav);

// Decibels of an amplitude or RMS value relative to full scale; silence is -200.
double Decibels(double amplitude);

double Peak(const Signal& s);
// RMS over the whole file.
double Rms(const Signal& s);
// RMS of the loudest window (what `sox stats` calls "RMS Pk" for 50 ms windows).
double LoudestWindowRms(const Signal& s, double windowSeconds);
// The quietest window, reading the sound as a loop (windows run on through the end into the start).
double QuietestLoopWindowRms(const Signal& s, double windowSeconds);

// The K-weighting filter of BS.1770 (head shelf and low cut) for the signal's rate.
Signal KWeighted(const Signal& s);
// Loudness in LUFS of the loudest 100 ms: short effects are heard by their loudest
// moment, and 100 ms is about the time the ear sums a sound's loudness over.
double EffectLoudness(const Signal& s);

// Loudness in LUFS of the whole sound (K-weighted, without BS.1770's gating: the
// music loop has no pauses to gate out).
double ProgrammeLoudness(const Signal& s);

struct Spectrum {
    double centroidHz = 0.0;      // mean frequency weighted by magnitude
    double powerBelow4kHz = 0.0;  // share of the power under 4 kHz, 0..1
};

// The spectrum averaged over Hann-windowed frames of 2048 samples.
Spectrum SpectrumOf(const Signal& s);

}  // namespace content_test
