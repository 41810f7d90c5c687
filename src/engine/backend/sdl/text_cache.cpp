/*
 * Measure and Get both ask FontFor for an open font and the scale that brings it to the wanted
 * size. Get renders a run on a miss and keeps it by text and size. The surface holds unscaled
 * pixels, and only the size beside it has the scale applied.
 */
#include "engine/backend/sdl/text_cache.hpp"

#include "engine/backend/sdl/sdl_context.hpp"

#include <stdexcept>

namespace engine {

namespace {
constexpr int kBaseSize = 16;
}

// Opening the base font here makes a bad path fail at construction instead of at the first text.
TextCache::TextCache(std::filesystem::path fontPath)
    : mFontPath(std::move(fontPath)), mRuns(kCapacity) {
    FontFor(kBaseSize);
}

std::pair<TTF_Font*, float> TextCache::FontFor(int fontSize) {
    // Size 32 opens the font at 32 with scale 1, while 24 opens it at 16 with scale 1.5. Zero and
    // negative sizes use 16 with scale 1.
    const int opened = (fontSize > 0 && fontSize % kBaseSize == 0) ? fontSize : kBaseSize;
    auto it = mFonts.find(opened);
    if (it == mFonts.end()) {
        FontPtr font(TTF_OpenFont(mFontPath.string().c_str(), opened));
        if (!font) ThrowSdlError("cannot open font " + mFontPath.string());
        TTF_SetFontHinting(font.get(), TTF_HINTING_MONO);
        it = mFonts.emplace(opened, std::move(font)).first;
    }
    const float scale = fontSize > 0 ? static_cast<float>(fontSize) / static_cast<float>(opened) : 1.0f;
    return {it->second.get(), scale};
}

Vec2 TextCache::Measure(std::string_view utf8, int fontSize) {
    auto [font, scale] = FontFor(fontSize);
    int w = 0;
    int h = TTF_FontHeight(font);
    // The view need not end in a null character, so it is copied. Empty text has width 0 but keeps
    // the font's height.
    if (!utf8.empty()) TTF_SizeUTF8(font, std::string(utf8).c_str(), &w, &h);
    return {static_cast<float>(w) * scale, static_cast<float>(h) * scale};
}

TextCache::Run TextCache::Get(std::string_view utf8, int fontSize) {
    if (utf8.empty()) return {};
    std::pair<std::string, int> key{std::string(utf8), fontSize};
    if (auto* hit = mRuns.Find(key)) return {hit->surface.get(), hit->size};

    auto [font, scale] = FontFor(fontSize);
    SurfacePtr surface(TTF_RenderUTF8_Blended(font, key.first.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface) return {};  // e.g. a run too long for one picture: drawn as nothing
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!surface) return {};
    }
    Vec2 size{static_cast<float>(surface->w) * scale, static_cast<float>(surface->h) * scale};
    // Only successful runs are stored, so a failed one is rendered again at the next call.
    auto& entry = mRuns.Insert(key, Entry{std::move(surface), size});
    return {entry.surface.get(), entry.size};
}

}  // namespace engine
