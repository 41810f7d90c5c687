/*
 * Checks the animation state machine one tick at a time, without a clock or a sprite. A tick shows
 * the entry at the current index, moves the index on and reports whether the picture changed. A
 * status change is noticed on the next tick and restarts the loop, while setting a character shows
 * its first entry immediately. The index wraps at the end of the loop.
 */
#include "characters/character_animation.hpp"

#include "characters/character_frame_tables.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace bunstack {
namespace {

TEST(CharacterAnimationTest, IdleLoopOfCharacterZeroTickByTick) {
    CharacterAnimation animation;
    animation.SetCharacter(0);
    EXPECT_EQ(animation.PictureName(), "character_0_0");

    std::vector<int> shown;
    std::vector<int> changedAt;
    for (int tick = 0; tick < 2 * character_frames::LOOP_TICKS; ++tick) {
        // The return value is true only when the picture differs from the one on show, so this
        // collects the moments of change.
        if (animation.NextSprite()) changedAt.push_back(tick);
        shown.push_back(animation.Picture());
    }
    std::vector<int> loop;
    // The runs add up to 17 + 2 + 18 + 2 + 72 = 111 ticks, one full loop. The second round's
    // changes therefore fall 111 later, 17 becoming 128. The wrap itself is no change, because the
    // loop ends and begins on picture 0.
    for (const auto& [picture, ticks] :
         std::vector<std::pair<int, int>>{{0, 17}, {1, 2}, {2, 18}, {1, 2}, {0, 72}}) {
        loop.insert(loop.end(), static_cast<std::size_t>(ticks), picture);
    }
    std::vector<int> twice = loop;
    twice.insert(twice.end(), loop.begin(), loop.end());
    EXPECT_EQ(shown, twice);
    // The picture is only set where it changes.
    EXPECT_EQ(changedAt, (std::vector<int>{17, 19, 37, 39, 128, 130, 148, 150}));
    // After two whole loops the index is back at the start, not at 111.
    EXPECT_EQ(animation.nowOrderIndex(), 0);
}

TEST(CharacterAnimationTest, StatusChangeRestartsTheNewLoopAtItsFirstEntry) {
    CharacterAnimation animation;
    animation.SetCharacter(0);
    // Thirty ticks end on entry 29, inside the run of picture 2, which covers entries 19 to 36.
    for (int tick = 0; tick < 30; ++tick) animation.NextSprite();
    animation._status = CHARACTER_ANIMATION_STATUS::lose;
    EXPECT_TRUE(animation.NextSprite());  // was picture 2 of the idle blink
    EXPECT_EQ(animation.Picture(), 0);
    EXPECT_EQ(animation.nowOrderIndex(), 1);
    // Counts from 1 because the tick above was the first of the new loop. 24 more make 25, so
    // entry 24 is on show.
    for (int tick = 1; tick < 25; ++tick) animation.NextSprite();
    EXPECT_EQ(animation.PictureName(), "character_0_6");
}

TEST(CharacterAnimationTest, SetCharacterShowsEntryZeroOfTheCurrentStatusAtOnce) {
    CharacterAnimation animation;
    animation._status = CHARACTER_ANIMATION_STATUS::win;
    animation.SetCharacter(0);
    for (int tick = 0; tick < 20; ++tick) animation.NextSprite();
    animation.SetCharacter(1);
    EXPECT_EQ(animation.PictureName(), "character_1_3");
    EXPECT_EQ(animation.nowOrderIndex(), 0);
    // The first tick shows entry 0 again, which SetCharacter has already put up, so nothing
    // changes.
    EXPECT_FALSE(animation.NextSprite());
}

TEST(CharacterAnimationTest, StatusChangedBeforeTheFirstTickStillShowsUp) {
    // Character 1's win loop opens on picture 3; the first idle tick must not
    // take picture 0 for already shown.
    CharacterAnimation animation;
    animation._status = CHARACTER_ANIMATION_STATUS::win;
    animation.SetCharacter(1);
    animation._status = CHARACTER_ANIMATION_STATUS::idle;
    EXPECT_TRUE(animation.NextSprite());
    EXPECT_EQ(animation.PictureName(), "character_1_0");
}

TEST(CharacterAnimationTest, OrderIndexOutsideTheTableRewinds) {
    CharacterAnimation animation;
    animation.SetCharacter(3);
    // The table has 111 entries, so 110 is the last valid index. Anything past it or below zero
    // becomes 0; it is not wrapped by remainder, as 500 shows.
    const std::pair<int, int> cases[] = {{110, 110}, {111, 0}, {500, 0}, {-1, 0}, {42, 42}};
    for (const auto& [set, read] : cases) {
        animation.SetNowOrderIndex(set);
        EXPECT_EQ(animation.nowOrderIndex(), read) << "set " << set;
    }
    animation.InitIndex();
    EXPECT_EQ(animation.nowOrderIndex(), 0);
}

TEST(CharacterAnimationTest, CharacterOutsideTheRosterIsRefused) {
    CharacterAnimation animation;
    // Characters run from 0 to 15, so 16 is the first number past the end.
    EXPECT_THROW(animation.SetCharacter(16), std::out_of_range);
    EXPECT_THROW(animation.SetCharacter(-1), std::out_of_range);
}

}  // namespace
}  // namespace bunstack
