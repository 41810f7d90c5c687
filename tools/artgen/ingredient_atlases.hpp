#pragma once

#include "atlas.hpp"

namespace bunstack::artgen {

// "stack": every Hamburger_<Type>_<i>_Stack side view, pivot on the layer's bottom stacking row.
Atlas BuildStackAtlas();
// "tile": every Hamburger_<Bread|Meat|...>_<i>_Tile picture, 16 x 16.
Atlas BuildTileAtlas();

}  // namespace bunstack::artgen
