#pragma once

// How far apart two small pictures look at a glance: the difference of their
// main colours in CIELAB (CIEDE2000) plus how little their silhouettes overlap.

#include "content_files.hpp"

#include <cstdint>
#include <vector>

namespace content_test {

struct Lab {
    double l = 0.0;
    double a = 0.0;
    double b = 0.0;
};

// sRGB (D65) to CIELAB.
Lab SrgbToLab(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The CIEDE2000 colour difference; about 1 is the smallest step an eye sees
// side by side, above 10 reads as another colour.
double DeltaE2000(const Lab& x, const Lab& y);

// What a glance takes from a picture: the texels it covers and its main colour,
// the mean (in Lab) of the covered texels inside its outline ring.
struct Glance {
    int width = 0;
    int height = 0;
    std::vector<bool> shape;
    Lab mainColour;

    bool Covers(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height &&
               shape[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x)];
    }
};

Glance GlanceAt(const Picture& picture);

// Silhouette is counted in colour units. On the contact sheet two main colours
// read apart from about ΔE 20, and two shapes once about 30 % of their texels are
// not shared (a square slice against a wedge): the weight makes those equal.
inline constexpr double kSilhouetteWeight = 20.0 / 0.3;

struct GlanceDistance {
    double colour = 0.0;      // ΔE2000 between the main colours
    double silhouette = 0.0;  // 1 - intersection over union, at the best shift of up to two texels

    double Total() const { return colour + kSilhouetteWeight * silhouette; }
};

GlanceDistance Compare(const Glance& x, const Glance& y);

}  // namespace content_test
