/*
 * Packs named sprites onto shelves in one picture and writes the JSON index of where each landed.
 * Add collects the sprites, Pack tries growing widths through TryPack and copies the images, and
 * IndexJson reads the placements Pack left behind. Placements share the sprites' indices, so call
 * IndexJson after Pack with no Add in between.
 */
#include "atlas.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bunstack::artgen {

namespace {
constexpr int kGutter = 1;
}

void Atlas::Add(Sprite sprite) {
    for (const Sprite& existing : mSprites) {
        if (existing.name == sprite.name) {
            throw std::invalid_argument("atlas " + mName + ": sprite name used twice: " + sprite.name);
        }
    }
    if (sprite.image.Width() == 0 || sprite.image.Height() == 0) {
        throw std::invalid_argument("atlas " + mName + ": empty sprite " + sprite.name);
    }
    mSprites.push_back(std::move(sprite));
}

// Shelf packing, tallest first (ties by name), so the layout is the same every run.
bool Atlas::TryPack(int width, int& usedHeight) {
    std::vector<std::size_t> order(mSprites.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        const Image& ia = mSprites[a].image;
        const Image& ib = mSprites[b].image;
        if (ia.Height() != ib.Height()) {
            return ia.Height() > ib.Height();
        }
        if (ia.Width() != ib.Width()) {
            return ia.Width() > ib.Width();
        }
        // Add keeps names unique, so no two sprites compare equal and the order is fully settled.
        return mSprites[a].name < mSprites[b].name;
    });
    // Each attempt starts afresh, since a narrower width may have left placements behind.
    mPlacements.assign(mSprites.size(), Placement{});
    int x = kGutter;
    int y = kGutter;
    int shelfHeight = 0;
    for (std::size_t i : order) {
        const Image& image = mSprites[i].image;
        if (image.Width() + 2 * kGutter > width) {
            return false;
        }
        // Opens a new shelf when the row is full. With three 14x10 sprites at width 32, the first
        // two land at (1,1) and (16,1); the third would need 46 texels, so it goes to (1,12) and
        // the used height is 23.
        if (x + image.Width() + kGutter > width) {
            x = kGutter;
            y += shelfHeight + kGutter;
            shelfHeight = 0;
        }
        mPlacements[i] = Placement{x, y};
        x += image.Width() + kGutter;
        shelfHeight = std::max(shelfHeight, image.Height());
    }
    usedHeight = y + shelfHeight + kGutter;
    return true;
}

Image Atlas::Pack() {
    if (mSprites.empty()) {
        throw std::logic_error("atlas " + mName + " has no sprites");
    }
    // Pick the narrowest power-of-two width whose packing is not taller than it is wide.
    int width = 32;
    int height = 0;
    while (true) {
        if (TryPack(width, height) && height <= width) {
            break;
        }
        width *= 2;
        if (width > 8192) {
            throw std::runtime_error("atlas " + mName + " does not fit in 8192 texels");
        }
    }
    // Rounds up to a multiple of four, so 23 becomes 24. The width is a power of two from 32 up,
    // so the height still cannot exceed it.
    height = (height + 3) / 4 * 4;
    Image atlas(width, height);
    for (std::size_t i = 0; i < mSprites.size(); ++i) {
        atlas.Copy(mSprites[i].image, mPlacements[i].x, mPlacements[i].y);
    }
    return atlas;
}

std::string Atlas::IndexJson(int width, int height) const {
    // This JSON object type keeps its keys sorted, so the order of Add calls does not show in the
    // index.
    nlohmann::json sprites = nlohmann::json::object();
    for (std::size_t i = 0; i < mSprites.size(); ++i) {
        const Sprite& s = mSprites[i];
        sprites[s.name] = {{"x", mPlacements[i].x},
                           {"y", mPlacements[i].y},
                           {"w", s.image.Width()},
                           {"h", s.image.Height()},
                           {"pivot", {s.pivot[0], s.pivot[1]}},
                           {"border", {s.border[0], s.border[1], s.border[2], s.border[3]}}};
    }
    const nlohmann::json index = {
        {"image", mName + ".png"}, {"width", width}, {"height", height}, {"sprites", sprites}};
    return index.dump(1) + "\n";
}

}  // namespace bunstack::artgen
