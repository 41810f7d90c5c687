/*
 * Builds one atlas per character: fetches the look once, then turns the picture numbers from that
 * character's frame table into poses and paints them.
 */
#include "character_atlases.hpp"

#include "character_look.hpp"
#include "character_painter.hpp"
#include "character_pose.hpp"
#include "characters/character_frame_tables.hpp"

#include <string>

namespace bunstack::artgen {

std::vector<Atlas> BuildCharacterAtlases() {
    namespace frames = bunstack::character_frames;
    std::vector<Atlas> atlases;
    for (int character = 0; character < frames::CHARACTER_COUNT; ++character) {
        const std::string id = std::to_string(character);
        Atlas atlas("character_" + id);
        const CharacterLook& look = LookOfCharacter(character);
        // Sprite names carry the table's own picture number, not a running count, so picture 7 of
        // character 3 is always "character_3_7".
        for (const std::uint8_t picture : frames::PicturesOf(character).Numbers()) {
            Image image = PaintCharacter(look, PoseOfPicture(character, picture));
            // Standing point: the middle of the bottom edge.
            atlas.Add(Sprite{
                "character_" + id + "_" + std::to_string(picture), std::move(image), {0.5f, 0.0f}, {}});
        }
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

}  // namespace bunstack::artgen
