#pragma once

#include "atlas.hpp"

namespace bunstack::artgen {

// "ui": the skin every screen is drawn with; one sprite per name in ui_sprites.
Atlas BuildUiAtlas();

}  // namespace bunstack::artgen
