#pragma once

#include "sprite.hpp"

#include <string>
#include <vector>

namespace bunstack::artgen {

// Where the packer put one sprite, in texels from the atlas's top-left.
struct Placement {
    int x = 0;
    int y = 0;
};

// A named set of sprites, packed into one picture with a one-texel clear gutter
// around every sprite so nearest sampling never bleeds a neighbour in.
class Atlas {
public:
    explicit Atlas(std::string name) : mName(std::move(name)) {}

    const std::string& Name() const { return mName; }
    const std::vector<Sprite>& Sprites() const { return mSprites; }

    // Throws when the name is already taken: every index must name one picture.
    void Add(Sprite sprite);

    // Packs the sprites; fills Placements() (same order as Sprites()) and returns the picture.
    Image Pack();
    const std::vector<Placement>& Placements() const { return mPlacements; }

    // The JSON index the engine reads, with sprites sorted by name.
    std::string IndexJson(int width, int height) const;

private:
    bool TryPack(int width, int& usedHeight);

    std::string mName;
    std::vector<Sprite> mSprites;
    std::vector<Placement> mPlacements;
};

}  // namespace bunstack::artgen
