/*
 * Turns a picture into a Glance, a coverage mask plus one average colour, and measures how far two
 * of them are apart. GlanceAt() converts covered texels from sRGB to Lab and averages them;
 * Compare() then takes two results, runs their colours through DeltaE2000() and slides one mask
 * over the other to find the best overlap. The functions keep no state between calls. Angles are
 * passed around in degrees and turned into radians just for the trigonometric calls.
 */
#include "picture_distance.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content_test {

namespace {

constexpr double kPi = std::numbers::pi;

// Undoes the sRGB transfer curve: 128 becomes about 0.216. Channels 0 to 10 fall on the straight
// part near black.
double Linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A cube root with a straight line near zero. At 0 it gives 16 / 116, which makes the lightness of
// black come out as 0.
double LabCurve(double t) {
    constexpr double kEpsilon = 216.0 / 24389.0;
    constexpr double kKappa = 24389.0 / 27.0;
    return t > kEpsilon ? std::cbrt(t) : (kKappa * t + 16.0) / 116.0;
}

double Degrees(double radians) {
    return radians * 180.0 / kPi;
}

double Radians(double degrees) {
    return degrees * kPi / 180.0;
}

// Hue angle in degrees, 0..360; a grey has hue 0.
double Hue(double b, double a) {
    if (a == 0.0 && b == 0.0) {
        return 0.0;
    }
    const double h = Degrees(std::atan2(b, a));
    // atan2 returns -180 to 180, so an angle of -90 becomes 270.
    return h < 0.0 ? h + 360.0 : h;
}

// Texels at least half opaque count as covered.
bool Opaque(const Rgba& c) {
    return c.a >= 128;
}

}  // namespace

Lab SrgbToLab(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    const double lr = Linear(r);
    const double lg = Linear(g);
    const double lb = Linear(b);
    // XYZ relative to the D65 white point.
    const double x = (0.4124564 * lr + 0.3575761 * lg + 0.1804375 * lb) / 0.95047;
    const double y = 0.2126729 * lr + 0.7151522 * lg + 0.0721750 * lb;
    const double z = (0.0193339 * lr + 0.1191920 * lg + 0.9503041 * lb) / 1.08883;
    const double fx = LabCurve(x);
    const double fy = LabCurve(y);
    const double fz = LabCurve(z);
    // For white all three curve values are about 1, which gives a lightness of 100 and a and b of
    // about 0.
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

double DeltaE2000(const Lab& x, const Lab& y) {
    const double c1 = std::hypot(x.a, x.b);
    const double c2 = std::hypot(y.a, y.b);
    const double cMean7 = std::pow((c1 + c2) / 2.0, 7.0);
    // Stretches the a axis for weak colours: g is 0.5 when both are grey and falls towards 0 as
    // chroma grows.
    const double g = 0.5 * (1.0 - std::sqrt(cMean7 / (cMean7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * x.a;
    const double a2 = (1.0 + g) * y.a;
    const double cp1 = std::hypot(a1, x.b);
    const double cp2 = std::hypot(a2, y.b);
    const double hp1 = Hue(x.b, a1);
    const double hp2 = Hue(y.b, a2);

    const double dL = y.l - x.l;
    const double dC = cp2 - cp1;
    double dh = 0.0;
    // If either colour is grey its hue means nothing, so the hue difference stays 0.
    if (cp1 * cp2 != 0.0) {
        dh = hp2 - hp1;
        // Takes the short way round the circle: from 350 to 10 the raw difference is -340, which
        // becomes 20.
        if (dh > 180.0) {
            dh -= 360.0;
        } else if (dh < -180.0) {
            dh += 360.0;
        }
    }
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(Radians(dh / 2.0));

    const double lMean = (x.l + y.l) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    double hMean = hp1 + hp2;
    // With a grey the plain sum stays: the grey adds 0, so the sum is the other colour's hue.
    if (cp1 * cp2 != 0.0) {
        if (std::abs(hp1 - hp2) <= 180.0) {
            hMean /= 2.0;
        } else {
            // The mean must lie on the short arc: 350 and 20 sum to 370 and give 5, not 185.
            hMean = hMean < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
        }
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(hMean - 30.0)) + 0.24 * std::cos(Radians(2.0 * hMean)) +
                     0.32 * std::cos(Radians(3.0 * hMean + 6.0)) -
                     0.20 * std::cos(Radians(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cpMean7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cpMean7 / (cpMean7 + std::pow(25.0, 7.0)));
    const double sl =
        1.0 + 0.015 * std::pow(lMean - 50.0, 2.0) / std::sqrt(20.0 + std::pow(lMean - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

Glance GlanceAt(const Picture& picture) {
    Glance glance{picture.width, picture.height, {}, {}};
    glance.shape.reserve(picture.texels.size());
    for (const Rgba& texel : picture.texels) {
        glance.shape.push_back(Opaque(texel));
    }
    // The outline ring is the same ink on every picture; the main colour is what lies inside it.
    auto inside = [&](int x, int y) {
        return glance.Covers(x, y) && glance.Covers(x - 1, y) && glance.Covers(x + 1, y) &&
               glance.Covers(x, y - 1) && glance.Covers(x, y + 1);
    };
    // The first pass averages texels whose four neighbours are covered too. A shape too thin to
    // have such texels gets a second pass over all it covers; a picture with nothing covered keeps
    // the default colour.
    for (const bool innerOnly : {true, false}) {
        Lab sum;
        int count = 0;
        for (int y = 0; y < picture.height; ++y) {
            for (int x = 0; x < picture.width; ++x) {
                if (innerOnly ? inside(x, y) : glance.Covers(x, y)) {
                    const Rgba& c = picture.At(x, y);
                    const Lab lab = SrgbToLab(c.r, c.g, c.b);
                    sum.l += lab.l;
                    sum.a += lab.a;
                    sum.b += lab.b;
                    ++count;
                }
            }
        }
        if (count > 0) {
            glance.mainColour = {sum.l / count, sum.a / count, sum.b / count};
            break;
        }
    }
    return glance;
}

GlanceDistance Compare(const Glance& x, const Glance& y) {
    constexpr int kMaxShift = 2;
    double bestOverlap = 0.0;
    for (int dy = -kMaxShift; dy <= kMaxShift; ++dy) {
        for (int dx = -kMaxShift; dx <= kMaxShift; ++dx) {
            int both = 0;
            int either = 0;
            // The bounds take in both pictures after the shift, so they can be negative; Covers()
            // answers false outside a picture.
            for (int row = std::min(0, dy); row < std::max(x.height, y.height + dy); ++row) {
                for (int column = std::min(0, dx); column < std::max(x.width, y.width + dx); ++column) {
                    const bool inX = x.Covers(column, row);
                    const bool inY = y.Covers(column - dx, row - dy);
                    both += inX && inY ? 1 : 0;
                    either += inX || inY ? 1 : 0;
                }
            }
            // Two empty pictures never get here, so their overlap stays 0 and their silhouette
            // distance is 1.
            if (either > 0) {
                bestOverlap = std::max(bestOverlap, static_cast<double>(both) / either);
            }
        }
    }
    return {DeltaE2000(x.mainColour, y.mainColour), 1.0 - bestOverlap};
}

}  // namespace content_test
