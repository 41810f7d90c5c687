/*
 * Turns tile indices into grid positions, filling each row from the left before moving down.
 */
#include "play/board_layout.hpp"

namespace bunstack {

// Tile 6 is column 2 of row 1, so it lands 200 right of the origin and 100 below it.
engine::Vec3 BoardTilePosition(engine::Vec3 origin, int k) {
    const int column = k % BOARD_COLUMNS;
    const int row = k / BOARD_COLUMNS;
    return {origin.x + TILE_SPACING * static_cast<float>(column),
            origin.y - TILE_SPACING * static_cast<float>(row), origin.z};
}

void LayoutBoardTiles(std::span<engine::Vec3> positions) {
    // Integer division drops a partial row: 10 tiles give 8 placed, and the last two keep their
    // positions.
    const std::size_t placed = positions.size() / BOARD_COLUMNS * BOARD_COLUMNS;
    if (placed == 0) return;
    const engine::Vec3 origin = positions[0];
    for (std::size_t k = 0; k < placed; ++k) positions[k] = BoardTilePosition(origin, static_cast<int>(k));
}

}  // namespace bunstack
