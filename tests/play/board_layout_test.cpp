/*
 * Checks that board tiles are laid out in rows of four, 100 units apart, starting from wherever
 * tile zero already stands.
 */
#include "play/board_layout.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace bunstack {
namespace {

TEST(BoardLayoutTest, FourColumnsGoingDownFromTileZero) {
    std::vector<engine::Vec3> positions(8, engine::Vec3{5.0f, 5.0f, 0.0f});
    // The other tiles begin elsewhere, with z 0, so the expected z of 1 can only come from tile
    // zero.
    positions[0] = {-150.0f, -200.0f, 1.0f};
    LayoutBoardTiles(positions);
    const std::vector<engine::Vec3> expected{
        {-150.0f, -200.0f, 1.0f}, {-50.0f, -200.0f, 1.0f}, {50.0f, -200.0f, 1.0f}, {150.0f, -200.0f, 1.0f},
        {-150.0f, -300.0f, 1.0f}, {-50.0f, -300.0f, 1.0f}, {50.0f, -300.0f, 1.0f}, {150.0f, -300.0f, 1.0f},
    };
    EXPECT_EQ(positions, expected);
}

TEST(BoardLayoutTest, OnlyWholeRowsArePlaced) {
    const engine::Vec3 stray{7.0f, 7.0f, 0.0f};
    std::vector<engine::Vec3> board(10, stray);
    board[0] = {0.0f, 0.0f, 0.0f};
    LayoutBoardTiles(board);
    // Tile 7 is row 1, column 3: x = 3 * 100, y = -1 * 100.
    EXPECT_EQ(board[7], (engine::Vec3{300.0f, -100.0f, 0.0f}));
    // Ten tiles make two whole rows; the last two keep their old place.
    EXPECT_EQ(board[8], stray);
    EXPECT_EQ(board[9], stray);

    std::vector<engine::Vec3> tiny(3, stray);
    LayoutBoardTiles(tiny);
    EXPECT_EQ(tiny, std::vector<engine::Vec3>(3, stray));
}

}  // namespace
}  // namespace bunstack
