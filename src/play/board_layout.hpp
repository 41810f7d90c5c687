#pragma once

#include "engine/math.hpp"

#include <span>

namespace bunstack {

// The board is BOARD_COLUMNS wide with rows going down, TILE_SPACING apart.
inline constexpr int BOARD_COLUMNS = 4;
inline constexpr float TILE_SPACING = 100.0f;

// Local position of board tile k when tile 0 sits at `origin`.
engine::Vec3 BoardTilePosition(engine::Vec3 origin, int k);

// Lays out the board's tile positions in place from tile 0's own position,
// which stays put. Only whole rows are placed; a board of fewer than
// BOARD_COLUMNS tiles is left alone.
void LayoutBoardTiles(std::span<engine::Vec3> positions);

}  // namespace bunstack
