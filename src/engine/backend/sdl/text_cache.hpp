#pragma once

#include "engine/backend/sdl/lru_cache.hpp"
#include "engine/backend/sdl/sdl_handles.hpp"
#include "engine/math.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

// Unifont opened at 16 and its multiples, and a bounded cache of rendered
// white glyph runs (tinted when drawn). Sizes that are not a multiple of 16
// are drawn from the 16 pixel font, scaled.
class TextCache {
public:
    static constexpr std::size_t kCapacity = 512;

    struct Run {
        SDL_Surface* surface = nullptr;  // ARGB8888, owned by the cache
        Vec2 size;                       // canvas units at the asked size
    };

    // Throws std::runtime_error naming the path when the font cannot be opened.
    explicit TextCache(std::filesystem::path fontPath);

    Vec2 Measure(std::string_view utf8, int fontSize);
    // Null surface for empty text. May evict an older run: callers must not
    // keep run surfaces across calls.
    Run Get(std::string_view utf8, int fontSize);

private:
    struct Entry {
        SurfacePtr surface;
        Vec2 size;
    };
    std::pair<TTF_Font*, float> FontFor(int fontSize);

    std::filesystem::path mFontPath;
    std::map<int, FontPtr> mFonts;
    LruCache<std::pair<std::string, int>, Entry> mRuns;
};

}  // namespace engine
