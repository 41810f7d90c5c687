/*
 * Keeps a colour as four bytes, with helpers that return a new colour and leave the original
 * alone.
 */
#pragma once

#include <algorithm>
#include <cstdint>

namespace bunstack::artgen {

// One RGBA texel, straight (not premultiplied) alpha.
struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static constexpr Color Hex(std::uint32_t rgb, std::uint8_t alpha = 255) {
        return Color{static_cast<std::uint8_t>((rgb >> 16) & 0xFF),
                     static_cast<std::uint8_t>((rgb >> 8) & 0xFF), static_cast<std::uint8_t>(rgb & 0xFF),
                     alpha};
    }

    // Compares all four channels, so two clear texels with different RGB are not equal; use
    // IsClear to test for transparency.
    constexpr bool operator==(const Color&) const = default;

    constexpr bool IsClear() const { return a == 0; }

    constexpr Color WithAlpha(std::uint8_t alpha) const { return Color{r, g, b, alpha}; }

    // Linear blend towards other by t in 0..1 (alpha blended too).
    constexpr Color Mix(Color other, float t) const {
        auto lerp = [t](std::uint8_t x, std::uint8_t y) {
            const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
            // The cast truncates, so adding 0.5 rounds to nearest: 224 towards 255 by 0.25 is
            // 231.75 and gives 232. The clamp keeps a t outside 0..1 from overflowing the byte.
            return static_cast<std::uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f));
        };
        return Color{lerp(r, other.r), lerp(g, other.g), lerp(b, other.b), lerp(a, other.a)};
    }

    // The target borrows this colour's alpha, so only RGB changes.
    constexpr Color Darker(float t) const { return Mix(Color{0, 0, 0, a}, t); }
    constexpr Color Lighter(float t) const { return Mix(Color{255, 255, 255, a}, t); }
};

}  // namespace bunstack::artgen
