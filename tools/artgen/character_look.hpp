#pragma once

#include "color.hpp"

namespace bunstack::artgen {

enum class BodyShape { Animal, Robot, Ghost, Slime };
enum class Ears { None, Round, BigRound, Pointed, Long, Floppy, Horns, Antenna, Tuft, EyeBumps };
enum class Headwear { None, ChefHat, Cap, Bandana, Bow };
enum class Snout { None, Muzzle, Beak, Pig };

// What makes one of the sixteen characters itself.
struct CharacterLook {
    BodyShape body;
    Ears ears;
    Headwear headwear;
    Snout snout;
    Color fur;
    Color belly;
    Color accent;     // headwear, ear insides, LEDs
    Color limbs;      // arms and feet
    bool eyePatches;  // panda
    bool stripes;     // tabby
};

const CharacterLook& LookOfCharacter(int character);

}  // namespace bunstack::artgen
