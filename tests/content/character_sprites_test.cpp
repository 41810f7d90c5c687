// Every picture a character's frame tables show is in that character's atlas.

#include "characters/character_frame_tables.hpp"
#include "content_files.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace frames = bunstack::character_frames;

TEST(CharacterSprites, EveryTablePictureExistsInItsAtlas) {
    for (int c = 0; c < frames::CHARACTER_COUNT; ++c) {
        const nlohmann::json sprites =
            content_test::LoadAtlasIndex("character_" + std::to_string(c)).at("sprites");
        for (int status = 0; status < frames::STATUS_COUNT; ++status) {
            for (const std::uint8_t picture : frames::Order(c, status)) {
                const std::string name = "character_" + std::to_string(c) + "_" + std::to_string(picture);
                // An expectation, not an assertion, so one run lists all missing pictures.
                EXPECT_TRUE(sprites.contains(name)) << name;
            }
        }
    }
}

TEST(CharacterSprites, AtlasHoldsOnlyItsOwnCharacter) {
    for (int c = 0; c < frames::CHARACTER_COUNT; ++c) {
        // The closing underscore matters: without it, the prefix for character 1 would also accept
        // pictures of characters 10 to 15.
        const std::string prefix = "character_" + std::to_string(c) + "_";
        const nlohmann::json sprites =
            content_test::LoadAtlasIndex("character_" + std::to_string(c)).at("sprites");
        // The exact count catches surplus pictures that carry the right prefix and so pass the
        // check below.
        EXPECT_EQ(sprites.size(), static_cast<std::size_t>(frames::PicturesOf(c).count));
        for (const auto& [name, s] : sprites.items()) {
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(name.rfind(prefix, 0), 0U) << name;
            // All pictures of a character share one size so swapping them never jumps.
            EXPECT_EQ(s.at("w"), sprites.begin().value().at("w")) << name;
            // The first sprite serves as the measure for all others.
            EXPECT_EQ(s.at("h"), sprites.begin().value().at("h")) << name;
        }
    }
}

}  // namespace
