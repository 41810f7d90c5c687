#pragma once

#include "sprite.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The skin is painted in five groups; each returns its sprites named after
// the constants in core/ui_sprites.hpp.
namespace bunstack::artgen {

std::vector<Sprite> PaintUiFrames();   // buttons, panels, tabs, bars, tiles, slider, switches
std::vector<Sprite> PaintUiIcons();    // 16 x 16 icons
std::vector<Sprite> PaintUiEffects();  // bursts, flash, plate, portal
std::vector<Sprite> PaintUiEmblems();  // logo, coin, badges, advert token, hand, arrows
std::vector<Sprite> PaintUiStaging();  // counter, window, stamp, confetti, drop faces, price tag

// A picture pivoted at its middle; the same with 9-slice insets.
inline Sprite Centred(std::string_view name, Image image) {
    return Sprite{std::string(name), std::move(image), {0.5f, 0.5f}, {}};
}
inline Sprite Sliced(std::string_view name, Image image, int left, int bottom, int right, int top) {
    return Sprite{std::string(name), std::move(image), {0.5f, 0.5f}, {left, bottom, right, top}};
}

}  // namespace bunstack::artgen
