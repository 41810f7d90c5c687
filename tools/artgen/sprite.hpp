#pragma once

#include "image.hpp"

#include <array>
#include <string>

namespace bunstack::artgen {

// One named picture of an atlas. Pivot is 0..1 with x to the right and y up;
// border holds the 9-slice insets [left, bottom, right, top] in texels.
struct Sprite {
    std::string name;
    Image image;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<int, 4> border{0, 0, 0, 0};
};

// Pivot centred horizontally with its y at `rowsFromBottom` texel rows above the picture's bottom edge.
inline std::array<float, 2> BottomPivot(const Image& image, int rowsFromBottom = 0) {
    return {0.5f, static_cast<float>(rowsFromBottom) / static_cast<float>(image.Height())};
}

}  // namespace bunstack::artgen
