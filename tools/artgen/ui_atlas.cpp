/*
 * Gathers the sprites of five painter functions into one atlas, then compares the result with the
 * names in ui_sprites. A mismatch in either direction throws logic_error, so an atlas is returned
 * only when both checks pass.
 */
#include "ui_atlas.hpp"

#include "core/ui_sprites.hpp"
#include "ui_parts.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bunstack::artgen {

Atlas BuildUiAtlas() {
    Atlas atlas(std::string(bunstack::ui_sprites::kAtlas));
    for (auto group : {PaintUiFrames, PaintUiEmblems, PaintUiIcons, PaintUiEffects, PaintUiStaging}) {
        for (Sprite& sprite : group()) {
            atlas.Add(std::move(sprite));
        }
    }
    // The game draws by these names; a missing one would be a blank widget.
    for (std::string_view name : bunstack::ui_sprites::kAll) {
        const auto& sprites = atlas.Sprites();
        const bool painted =
            std::any_of(sprites.begin(), sprites.end(), [name](const Sprite& s) { return s.name == name; });
        if (!painted) {
            throw std::logic_error("ui sprite not painted: " + std::string(name));
        }
    }
    // Each listed name was found above, so a larger count here means an extra sprite or a repeated
    // one.
    if (atlas.Sprites().size() != bunstack::ui_sprites::kAll.size()) {
        throw std::logic_error("ui atlas paints sprites that ui_sprites does not name");
    }
    return atlas;
}

}  // namespace bunstack::artgen
