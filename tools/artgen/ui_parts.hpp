#pragma once

#include "sprite.hpp"

#include <vector>

// The skin is painted in five groups; each returns its sprites named after
// the constants in core/ui_sprites.hpp.
namespace bunstack::artgen {

std::vector<Sprite> PaintUiFrames();   // buttons, panels, tabs, bars, tiles, slider, switches
std::vector<Sprite> PaintUiIcons();    // 16 x 16 icons
std::vector<Sprite> PaintUiEffects();  // bursts, flash, plate, portal
std::vector<Sprite> PaintUiEmblems();  // logo, coin, badges, advert token, hand, arrows
std::vector<Sprite> PaintUiStaging();  // counter, window, stamp, confetti, drop faces, price tag

}  // namespace bunstack::artgen
