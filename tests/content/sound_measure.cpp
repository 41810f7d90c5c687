/*
 * Turns decoded samples into a mono signal and measures its level, loudness and spectrum. The RMS
 * and loudness figures all rest on one helper that takes mean squares over sliding windows; the
 * loudness ones first pass the signal through two K-weighting filters. The spectrum comes from a
 * small FFT run over overlapping frames. Nothing is kept between calls and the input signal is
 * never changed. Silent or empty input gives 0 for linear values and -200 for decibels and
 * loudness.
 */
#include "sound_measure.hpp"

#include "content_files.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>

namespace content_test {

namespace {

constexpr double kPi = std::numbers::pi;

// Mean square of every window of `length` samples, stepping by `step`; with wrap the
// windows also run over the end into the start.
std::vector<double> WindowMeanSquares(const std::vector<double>& x, std::size_t length, std::size_t step,
                                      bool wrap) {
    std::vector<double> out;
    // Without samples there is no window, so callers must check for an empty result before taking
    // its minimum or maximum. Past this point at least one window is returned.
    if (x.empty()) {
        return out;
    }
    // A window longer than the sound shrinks to it, and the mean is then taken over the shorter
    // length.
    length = std::min(length, x.size());
    // Ten samples and a window of 4 allow starts 0 to 6 without wrap, and 0 to 9 with it. The step
    // must be at least 1 or the loop below never ends.
    const std::size_t starts = wrap ? x.size() : x.size() - length + 1;
    for (std::size_t start = 0; start < starts; start += step) {
        double sum = 0.0;
        for (std::size_t i = 0; i < length; ++i) {
            const double v = x[(start + i) % x.size()];
            sum += v * v;
        }
        out.push_back(sum / static_cast<double>(length));
    }
    return out;
}

// Rounds to the nearest sample, so 0.05 s at 22050 Hz (1102.5) gives 1103. The floor of 1 keeps
// window lengths from being zero.
std::size_t Samples(const Signal& s, double seconds) {
    return std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(seconds * s.rate)));
}

struct Biquad {
    double b0, b1, b2, a1, a2;  // normalised so a0 = 1

    // Filters in place. The history starts at zero on each call, so the sound is treated as if
    // silence came before it.
    void Run(std::vector<double>& x) const {
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        for (double& v : x) {
            const double y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            // The older value moves on before the newer one overwrites it, and the input v is
            // saved in x1 before the output replaces it.
            x2 = x1;
            x1 = v;
            y2 = y1;
            y1 = y;
            v = y;
        }
    }
};

// The two K-weighting stages, derived from their analogue prototypes by the bilinear
// transform so any sample rate works (at 48 kHz they give the coefficients printed in BS.1770).
Biquad HeadShelf(double rate) {
    const double q = 0.7071752369554196;
    const double k = std::tan(kPi * 1681.974450955533 / rate);
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The numerator 1, -2, 1 sums to zero, so a constant offset is removed. It is not divided by a0,
// which leaves the top of the band a gain of a0, about 1.005 at 48 kHz.
Biquad LowCut(double rate) {
    const double q = 0.5003270373238773;
    const double k = std::tan(kPi * 38.13547087602444 / rate);
    const double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// In-place forward transform without scaling. The size must be a power of two, since both the
// reordering and the merging work by halves.
void Fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Puts the samples in bit-reversed order, j being i with its bits mirrored. For n = 8 this
    // swaps 1 with 4 and 3 with 6; the test i < j keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j ^= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    // Each pass joins neighbouring transforms of half the length into one of the full length,
    // until a single one covers all of x.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * kPi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> w = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = x[start + k];
                const std::complex<double> odd = x[start + k + length / 2] * w;
                x[start + k] = even + odd;
                x[start + k + length / 2] = even - odd;
                w *= step;
            }
        }
    }
}

}  // namespace

Signal ToSignal(const Wav& wav) {
    // With zero channels the loop below would never advance.
    if (wav.channels < 1) {
        throw std::invalid_argument("a sound without channels");
    }
    Signal s{wav.sampleRate, {}};
    const std::size_t channels = static_cast<std::size_t>(wav.channels);
    // Takes one sample per channel at a time and drops an incomplete group at the end. A stereo
    // pair 16384, 0 becomes 0.25.
    for (std::size_t i = 0; i + channels <= wav.samples.size(); i += channels) {
        double sum = 0.0;
        for (std::size_t c = 0; c < channels; ++c) {
            sum += wav.samples[i + c] / 32768.0;
        }
        s.samples.push_back(sum / static_cast<double>(channels));
    }
    return s;
}

// An amplitude of 1e-10 is exactly -200 dB, so the floor joins the curve without a jump and log10
// never sees zero.
double Decibels(double amplitude) {
    return amplitude > 1e-10 ? 20.0 * std::log10(amplitude) : -200.0;
}

double Peak(const Signal& s) {
    double peak = 0.0;
    for (double v : s.samples) {
        peak = std::max(peak, std::abs(v));
    }
    return peak;
}

// Length and step both equal the sample count, so the helper returns a single window over
// everything.
double Rms(const Signal& s) {
    const std::vector<double> all = WindowMeanSquares(s.samples, s.samples.size(), s.samples.size(), false);
    return all.empty() ? 0.0 : std::sqrt(all.front());
}

double LoudestWindowRms(const Signal& s, double windowSeconds) {
    const std::size_t length = Samples(s, windowSeconds);
    const std::vector<double> windows =
        WindowMeanSquares(s.samples, length, std::max<std::size_t>(1, length / 10), false);
    return windows.empty() ? 0.0 : std::sqrt(*std::max_element(windows.begin(), windows.end()));
}

double QuietestLoopWindowRms(const Signal& s, double windowSeconds) {
    const std::size_t length = Samples(s, windowSeconds);
    const std::vector<double> windows =
        WindowMeanSquares(s.samples, length, std::max<std::size_t>(1, length / 4), true);
    return windows.empty() ? 0.0 : std::sqrt(*std::min_element(windows.begin(), windows.end()));
}

Signal KWeighted(const Signal& s) {
    Signal out = s;
    HeadShelf(s.rate).Run(out.samples);
    LowCut(s.rate).Run(out.samples);
    return out;
}

double EffectLoudness(const Signal& s) {
    const Signal weighted = KWeighted(s);
    const std::size_t length = Samples(s, 0.1);
    // A sound shorter than the window is heard over the whole window.
    std::vector<double> padded = weighted.samples;
    // The filtered sound is padded, not the source, so the filters' ringing after the end is not
    // counted. As length is at least 1, there is always a window to take the maximum of, even for
    // an empty signal.
    if (padded.size() < length) {
        padded.resize(length, 0.0);
    }
    const std::vector<double> windows =
        WindowMeanSquares(padded, length, std::max<std::size_t>(1, length / 10), false);
    const double loudest = *std::max_element(windows.begin(), windows.end());
    // The windows hold mean squares, hence the factor 10; ProgrammeLoudness starts from an RMS
    // value and needs 20. The offset of -0.691 cancels the gain of the weighting near 1 kHz.
    return loudest > 0.0 ? -0.691 + 10.0 * std::log10(loudest) : -200.0;
}

double ProgrammeLoudness(const Signal& s) {
    const Signal weighted = KWeighted(s);
    const double rms = Rms(weighted);
    return rms > 0.0 ? -0.691 + 20.0 * std::log10(rms) : -200.0;
}

Spectrum SpectrumOf(const Signal& s) {
    // Must stay a power of two for Fft. At 44100 Hz the bins are then about 21.5 Hz apart.
    constexpr std::size_t kFrame = 2048;
    constexpr std::size_t kHop = 512;
    std::vector<double> samples = s.samples;
    if (samples.size() < kFrame) {
        samples.resize(kFrame, 0.0);
    }
    std::vector<double> magnitude(kFrame / 2 + 1, 0.0);
    std::vector<double> power(kFrame / 2 + 1, 0.0);
    std::vector<std::complex<double>> frame(kFrame);
    // Samples after the last full frame are left out: 2559 samples still give one frame, 2560 give
    // two.
    for (std::size_t start = 0; start + kFrame <= samples.size(); start += kHop) {
        for (std::size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i) / (kFrame - 1));
            frame[i] = samples[start + i] * hann;
        }
        Fft(frame);
        for (std::size_t k = 0; k < magnitude.size(); ++k) {
            // Plain sums are enough, because both results are ratios and the number of frames
            // cancels out.
            magnitude[k] += std::abs(frame[k]);
            power[k] += std::norm(frame[k]);
        }
    }
    double weighted = 0.0, totalMagnitude = 0.0, below = 0.0, totalPower = 0.0;
    for (std::size_t k = 0; k < magnitude.size(); ++k) {
        const double hz = static_cast<double>(k) * s.rate / static_cast<double>(kFrame);
        weighted += hz * magnitude[k];
        totalMagnitude += magnitude[k];
        totalPower += power[k];
        below += hz < 4000.0 ? power[k] : 0.0;
    }
    Spectrum spectrum;
    // Silence keeps the zero defaults instead of dividing zero by zero.
    if (totalMagnitude > 0.0) {
        spectrum.centroidHz = weighted / totalMagnitude;
        spectrum.powerBelow4kHz = below / totalPower;
    }
    return spectrum;
}

}  // namespace content_test
