/*
 * Checks the frame tables, which give for each character and status one picture number per tick.
 * Some loops are folded back into runs and compared with written-out values; the others are
 * checked through rules that hold for the whole roster. The last test rebuilds each character's
 * picture list from its loops, so the two cannot drift apart.
 */
#include "characters/character_frame_tables.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace bunstack {
namespace {

namespace frames = character_frames;

// Runs of picture x ticks read back from the expanded table.
std::vector<std::pair<int, int>> RunsOf(int character, int status) {
    // Neighbouring equal pictures merge into one run, but a picture that returns later opens a new
    // one. That is why picture 0 can stand both first and last in a list.
    std::vector<std::pair<int, int>> runs;
    for (const std::uint8_t picture : frames::Order(character, status)) {
        if (runs.empty() || runs.back().first != picture) {
            runs.emplace_back(picture, 1);
        } else {
            ++runs.back().second;
        }
    }
    return runs;
}

TEST(CharacterFrameTablesTest, CellsExpandToTheirRunsTickByTick) {
    struct Case {
        int character;
        int status;
        std::vector<std::pair<int, int>> runs;
    };
    // Every row adds up to 111 ticks, for example 8 + 37 + 66 for character 14. An edit to one run
    // has to be balanced in another to keep the loop length.
    const Case cases[] = {
        {0, 0, {{0, 17}, {1, 2}, {2, 18}, {1, 2}, {0, 72}}},
        {1, 1, {{3, 12}, {5, 2}, {4, 25}, {5, 5}, {3, 67}}},
        {2, 1, {{0, 13}, {3, 6}, {4, 6}, {3, 9}, {5, 11}, {6, 9}, {7, 7}, {8, 8}, {9, 6}, {10, 7}, {0, 29}}},
        {14, 2, {{0, 8}, {11, 37}, {0, 66}}},
        {15, 2, {{0, 23}, {6, 14}, {7, 10}, {6, 7}, {7, 33}, {0, 24}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunsOf(c.character, c.status), c.runs) << "character " << c.character;
}

TEST(CharacterFrameTablesTest, LoopsStartAndEndOnTheNeutralPicture) {
    for (int character = 0; character < frames::CHARACTER_COUNT; ++character) {
        for (int status = 0; status < frames::STATUS_COUNT; ++status) {
            const auto order = frames::Order(character, status);
            // Character 1 in status 1 is the one exception and rests on picture 3. Equal edges
            // mean that the step from the last entry back to the first does not change the
            // picture.
            const int edge = (character == 1 && status == 1) ? 3 : 0;
            EXPECT_EQ(order.front(), edge) << "character " << character << " status " << status;
            EXPECT_EQ(order.back(), edge) << "character " << character << " status " << status;
        }
    }
}

TEST(CharacterFrameTablesTest, PictureListHoldsExactlyThePicturesTheLoopsShow) {
    for (int character = 0; character < frames::CHARACTER_COUNT; ++character) {
        // Starts afresh for each character but is shared by its statuses, so it ends up as the
        // union of their loops. Pictures index it unchecked and must stay below PICTURE_LIMIT.
        std::vector<bool> shown(frames::PICTURE_LIMIT, false);
        for (int status = 0; status < frames::STATUS_COUNT; ++status) {
            for (const std::uint8_t picture : frames::Order(character, status)) shown[picture] = true;
        }
        std::vector<int> expected;
        // Walking the numbers upwards makes the expected list ascending and free of duplicates, so
        // the comparison also fixes the order of Numbers().
        for (int p = 0; p < frames::PICTURE_LIMIT; ++p) {
            if (shown[static_cast<std::size_t>(p)]) expected.push_back(p);
        }
        const auto list = frames::PicturesOf(character).Numbers();
        EXPECT_EQ(std::vector<int>(list.begin(), list.end()), expected) << "character " << character;
    }
    // The richest roster entry goes up to picture 12; character 0 never shows 3.
    EXPECT_EQ(frames::PicturesOf(2).Numbers().back(), 12);
    // Picture 6 is in this list and 3 is not, so the numbers have a gap: the size of a list does
    // not tell its highest picture.
    EXPECT_EQ(frames::PicturesOf(0).Numbers().size(), 7u);
}

}  // namespace
}  // namespace bunstack
