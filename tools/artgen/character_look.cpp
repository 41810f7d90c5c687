/*
 * Holds the fixed table that gives the sixteen characters their body shape, ears, headwear, snout,
 * colours and markings, and hands out rows by character number. The number is simply the row's
 * position, so moving a row gives its look to another character. Rows are filled by position, in
 * the field order of CharacterLook, with the four colours running fur, belly, accent, limbs. The
 * table is built at compile time and never changes, so lookups share no mutable state and need no
 * setup call.
 */
#include "character_look.hpp"

#include "palette.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

namespace {

// Accent colour of the three looks with a chef hat (bear, penguin and pig), kept in one place so
// their hats match.
constexpr Color kChefWhite = Color::Hex(0xFBFAF4);

// Character 0 is the starter: a round, smiling bear cook in warm bun colours.
constexpr std::array<CharacterLook, 16> kLooks = {{
    {BodyShape::Animal, Ears::Round, Headwear::ChefHat, Snout::Muzzle, Color::Hex(0xC98A52),
     Color::Hex(0xF6DDB2), kChefWhite, Color::Hex(0xB07440), false, false},  // bear cook
    {BodyShape::Animal, Ears::Pointed, Headwear::Bandana, Snout::None, Color::Hex(0xF3A654),
     Color::Hex(0xFFF0D8), palette::kTomato, Color::Hex(0xE08A3A), false, true},  // tabby cat
    {BodyShape::Animal, Ears::Floppy, Headwear::Cap, Snout::Muzzle, Color::Hex(0xEAD3AE),
     Color::Hex(0xFFF6E6), Color::Hex(0x3E7FD0), Color::Hex(0x9A6A3E), false, false},  // pup in a cap
    {BodyShape::Animal, Ears::Long, Headwear::Bow, Snout::None, Color::Hex(0xF7F1EC), Color::Hex(0xFFFFFF),
     Color::Hex(0xFF8FB8), Color::Hex(0xE6DCD6), false, false},  // bunny
    {BodyShape::Animal, Ears::EyeBumps, Headwear::Bandana, Snout::None, palette::kLettuce,
     Color::Hex(0xDDF2A8), palette::kMustard, Color::Hex(0x4E9E38), false, false},  // frog
    {BodyShape::Animal, Ears::None, Headwear::ChefHat, Snout::Beak, Color::Hex(0x34415A),
     Color::Hex(0xFAFAF6), kChefWhite, Color::Hex(0xF39A2E), false, false},  // penguin chef
    {BodyShape::Robot, Ears::Antenna, Headwear::None, Snout::None, palette::kSteel, Color::Hex(0xD6DEE6),
     Color::Hex(0x48E0F0), Color::Hex(0x7F8A96), false, false},  // robot
    {BodyShape::Ghost, Ears::None, Headwear::None, Snout::None, Color::Hex(0xF4F6FF), Color::Hex(0xDCE4FA),
     Color::Hex(0xB8C6F0), Color::Hex(0xE4EAFC), false, false},  // ghost
    {BodyShape::Slime, Ears::None, Headwear::None, Snout::None, Color::Hex(0x5CC8EE), Color::Hex(0x9EE4FA),
     Color::Hex(0xFFFFFF), Color::Hex(0x3FA6D0), false, false},  // slime
    {BodyShape::Animal, Ears::Round, Headwear::None, Snout::None, Color::Hex(0xF7F6F0), Color::Hex(0xFFFFFF),
     Color::Hex(0x2F2A2E), Color::Hex(0x2F2A2E), true, false},  // panda
    {BodyShape::Animal, Ears::Pointed, Headwear::Cap, Snout::Muzzle, Color::Hex(0xEA7A32),
     Color::Hex(0xFFF4E4), Color::Hex(0x3FA05A), Color::Hex(0x5A3424), false, false},  // fox
    {BodyShape::Animal, Ears::Pointed, Headwear::ChefHat, Snout::Pig, Color::Hex(0xF7A8B6),
     Color::Hex(0xFFD4DC), kChefWhite, Color::Hex(0xE98C9C), false, false},  // pig chef
    {BodyShape::Animal, Ears::Tuft, Headwear::None, Snout::Beak, Color::Hex(0xFFD94A), Color::Hex(0xFFF1A0),
     Color::Hex(0xF39A2E), Color::Hex(0xF39A2E), false, false},  // chick
    {BodyShape::Animal, Ears::BigRound, Headwear::Cap, Snout::None, Color::Hex(0xB9B2BC),
     Color::Hex(0xEDE8EE), palette::kTomato, Color::Hex(0xF2A6B4), false, false},  // mouse
    {BodyShape::Animal, Ears::Horns, Headwear::None, Snout::Muzzle, Color::Hex(0x4DB698),
     Color::Hex(0xF6E08A), Color::Hex(0xFFF1D6), Color::Hex(0x3A9078), false, false},  // little dragon
    {BodyShape::Animal, Ears::Antenna, Headwear::None, Snout::None, Color::Hex(0xA583E0),
     Color::Hex(0xD7C6F6), Color::Hex(0x8EF06A), Color::Hex(0x8466C4), false, false},  // alien
}};

}  // namespace

// Returns a reference into the static table, so the caller may keep it for the whole run without
// copying.
const CharacterLook& LookOfCharacter(int character) {
    // Both ends are checked before the cast below, because a negative number cast to std::size_t
    // would become a huge index. For example, 15 gives the alien, while 16 and -1 throw.
    if (character < 0 || character >= static_cast<int>(kLooks.size())) {
        throw std::out_of_range("character id " + std::to_string(character));
    }
    // The plain index does no checking of its own and relies on the test above.
    return kLooks[static_cast<std::size_t>(character)];
}

}  // namespace bunstack::artgen
