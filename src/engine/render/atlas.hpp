#pragma once

#include "engine/render/sprite_frame.hpp"

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class RenderBackend;

// A sprite sheet: one image and the named rectangles in it, read from
// "<name>.json" beside "<name>.png".
class Atlas {
public:
    Atlas(std::string name, PixelSize size, TextureId texture);

    // Reads an index and loads its image through the backend (or, without a
    // backend, only checks the image exists). Throws std::runtime_error naming
    // the path and the offending entry when the index is broken or the image
    // is missing.
    static Atlas Load(const std::filesystem::path& indexFile, RenderBackend* backend);

    const std::string& Name() const { return mName; }
    PixelSize Size() const { return mSize; }
    TextureId Texture() const { return mTexture; }

    const SpriteFrame* Find(std::string_view spriteName) const;
    bool Has(std::string_view spriteName) const { return Find(spriteName) != nullptr; }
    std::vector<std::string> SpriteNames() const;  // sorted
    std::size_t SpriteCount() const { return mSprites.size(); }

    // Adds or replaces a frame; the frame takes the atlas texture.
    void Add(SpriteFrame frame);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    std::string mName;
    PixelSize mSize;
    TextureId mTexture;
    std::unordered_map<std::string, SpriteFrame, Hash, std::equal_to<>> mSprites;
};

}  // namespace engine
