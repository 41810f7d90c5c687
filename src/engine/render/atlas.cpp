/*
 * Builds an Atlas from a JSON index. Load parses the file, settles the image path and size, and
 * only then has ReadFrame check each sprite against that size and Add store it under its name.
 * Anything wrong inside the index goes through Fail, which throws, so a caller gets a complete
 * atlas or none. Lookups afterwards read the map that Add filled.
 */
#include "engine/render/atlas.hpp"

#include "engine/backend/render_backend.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace engine {

namespace {

using nlohmann::json;

// Callers count on this not returning: Number, for one, dereferences its iterator straight after
// the check.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error("atlas index " + file.string() + ": " + what);
}

// Integers and fractions both pass, so 12 and 12.5 are accepted, while a quoted "12" fails.
float Number(const json& object, const char* key, const std::filesystem::path& file,
             const std::string& where) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) Fail(file, where + " needs a number \"" + key + "\"");
    return it->get<float>();
}

// Reads an optional array of n numbers into out.
bool Numbers(const json& sprite, const char* key, float* out, std::size_t n,
             const std::filesystem::path& file, const std::string& where) {
    auto it = sprite.find(key);
    if (it == sprite.end()) return false;
    // Only an absent key counts as optional. One that is present but null, or of another length,
    // fails instead of falling back to the default.
    if (!it->is_array() || it->size() != n) {
        Fail(file, where + " \"" + key + "\" must be an array of " + std::to_string(n) + " numbers");
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!(*it)[i].is_number()) Fail(file, where + " \"" + key + "\" must hold numbers");
        out[i] = (*it)[i].get<float>();
    }
    return true;
}

// The where text is built once and handed to every check, so each error names the sprite it came
// from.
SpriteFrame ReadFrame(const std::string& name, const json& sprite, PixelSize size,
                      const std::filesystem::path& file) {
    const std::string where = "sprite \"" + name + "\"";
    if (!sprite.is_object()) Fail(file, where + " is not an object");
    SpriteFrame frame;
    frame.name = name;
    frame.rect = {Number(sprite, "x", file, where), Number(sprite, "y", file, where),
                  Number(sprite, "w", file, where), Number(sprite, "h", file, where)};
    const Rect& r = frame.rect;
    // A sprite may touch the image's edge but not cross it: in an image 64 wide, x 56 with w 8
    // ends at 64 and passes, x 60 with w 8 ends at 68 and fails.
    if (r.x < 0 || r.y < 0 || r.w <= 0 || r.h <= 0 || r.x + r.w > static_cast<float>(size.w) ||
        r.y + r.h > static_cast<float>(size.h)) {
        Fail(file,
             where + " lies outside the " + std::to_string(size.w) + "x" + std::to_string(size.h) + " image");
    }
    // Numbers leaves the array alone when the key is absent, so the pivot stays at the middle.
    float pivot[2] = {0.5f, 0.5f};
    Numbers(sprite, "pivot", pivot, 2, file, where);
    frame.pivot = {pivot[0], pivot[1]};
    float border[4] = {0, 0, 0, 0};
    if (Numbers(sprite, "border", border, 4, file, where)) {
        frame.border = {border[0], border[1], border[2], border[3]};
        const Insets& b = frame.border;
        // Opposite borders may meet but not overlap: in a sprite 10 wide, left 6 with right 4
        // passes, left 6 with right 5 fails.
        if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > r.w ||
            b.bottom + b.top > r.h) {
            Fail(file, where + " has a border larger than the sprite");
        }
    }
    return frame;
}

}  // namespace

Atlas::Atlas(std::string name, PixelSize size, TextureId texture)
    : mName(std::move(name)), mSize(size), mTexture(texture) {}

Atlas Atlas::Load(const std::filesystem::path& indexFile, RenderBackend* backend) {
    std::ifstream in(indexFile);
    if (!in) throw std::runtime_error("cannot open atlas index " + indexFile.string());
    json index;
    try {
        index = json::parse(in);
    } catch (const json::exception& e) {
        Fail(indexFile, std::string("not valid JSON (") + e.what() + ")");
    }
    if (!index.is_object()) Fail(indexFile, "the index is not an object");

    auto image = index.find("image");
    if (image == index.end() || !image->is_string()) Fail(indexFile, "needs a string \"image\"");
    // Checked before the conversion: a float beyond int's range has no int value.
    constexpr float kMaxSide = 65536.0f;
    const float width = Number(index, "width", indexFile, "the index");
    const float height = Number(index, "height", indexFile, "the index");
    if (!(width >= 1.0f && height >= 1.0f && width <= kMaxSide && height <= kMaxSide)) {
        Fail(indexFile, "width and height must be positive and at most 65536");
    }
    // The cast drops any fraction, so 100.7 becomes 100; the lower bound of 1 above keeps a side
    // from becoming 0.
    const PixelSize size{static_cast<int>(width), static_cast<int>(height)};

    // The image path is taken relative to the index's own folder, not the working directory.
    const std::filesystem::path imageFile = indexFile.parent_path() / image->get<std::string>();
    TextureId texture;
    if (backend) {
        try {
            texture = backend->LoadTexture(imageFile);
        } catch (const std::runtime_error& e) {
            // Thrown again through Fail so that the message names the index as well as the
            // backend's reason.
            Fail(indexFile, e.what());
        }
        // The sprite rectangles are checked against the size the index states, so that check only
        // means something if the real image agrees.
        if (backend->TextureSize(texture) != size) {
            const PixelSize real = backend->TextureSize(texture);
            Fail(indexFile, "says " + std::to_string(size.w) + "x" + std::to_string(size.h) + " but " +
                                imageFile.string() + " is " + std::to_string(real.w) + "x" +
                                std::to_string(real.h));
        }
    } else if (!std::filesystem::is_regular_file(imageFile)) {
        Fail(indexFile, "image missing: " + imageFile.string());
    }

    // The file name without its last extension becomes the atlas name, which is also the key
    // Atlases::Add files it under.
    Atlas atlas(indexFile.stem().string(), size, texture);
    auto sprites = index.find("sprites");
    if (sprites == index.end() || !sprites->is_object()) Fail(indexFile, "needs an object \"sprites\"");
    atlas.mSprites.reserve(sprites->size());
    for (const auto& [name, sprite] : sprites->items()) atlas.Add(ReadFrame(name, sprite, size, indexFile));
    return atlas;
}

// The pointer outlives later Adds, because an unordered_map does not move its elements when it
// grows. Adding the same name again changes the frame behind it in place.
const SpriteFrame* Atlas::Find(std::string_view spriteName) const {
    auto it = mSprites.find(spriteName);
    return it == mSprites.end() ? nullptr : &it->second;
}

std::vector<std::string> Atlas::SpriteNames() const {
    std::vector<std::string> names;
    names.reserve(mSprites.size());
    for (const auto& entry : mSprites) names.push_back(entry.first);
    // The map has no useful order of its own; sorting makes the list the same on every run.
    std::sort(names.begin(), names.end());
    return names;
}

void Atlas::Add(SpriteFrame frame) {
    frame.texture = mTexture;
    // Copied out first because the name lives inside the frame that is moved on the next line.
    std::string key = frame.name;
    mSprites.insert_or_assign(std::move(key), std::move(frame));
}

}  // namespace engine
