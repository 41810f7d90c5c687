#include "characters/character_card_look.hpp"

#include "ui_kit/palette.hpp"

namespace bunstack {

namespace {

constexpr engine::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

CharacterCardLook CharacterCardLook::For(bool owned, bool selected, const CharacterCardColors& colors) {
    if (!owned) {
        // A locked character stands still, in grey, on its first picture.
        return {colors.gray, kBlack, false, colors.gray, "LOCKED", false, true, false};
    }
    if (selected) return {colors.brown, palette::kUntinted, false, colors.green, "NOW", true, false, true};
    return {palette::kUntinted, kBlack, true, colors.brown, "SELECT", true, false, true};
}

}  // namespace bunstack
