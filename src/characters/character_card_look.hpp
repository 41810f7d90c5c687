#pragma once

#include "engine/math.hpp"

#include <string_view>

namespace bunstack {

// How the roster draws the character on display: owned and selected, owned,
// or locked. The three state colours are the screen's own.
struct CharacterCardColors {
    engine::Color brown;
    engine::Color green;
    engine::Color gray;
};

struct CharacterCardLook {
    engine::Color infoBack;
    engine::Color infoText;
    bool selectEnabled = false;
    engine::Color selectColor;
    std::string_view selectText;  // fixed labels, never localised
    bool animated = false;
    bool greyscale = false;
    // The "new" badge may show: owned characters only, and only if never played.
    bool newBadgeAllowed = false;

    static CharacterCardLook For(bool owned, bool selected, const CharacterCardColors& colors);
};

}  // namespace bunstack
