#pragma once

#include "engine/math.hpp"

#include <string>

namespace platform {

// The pictures and colours the desktop stand-ins draw their screens with,
// from the game's UI atlas and palette. The game hands them over, so these
// screens wear its skin.
struct OverlaySkin {
    std::string atlas;
    std::string card;             // 9-slice frame of a full-screen card
    std::string inner;            // 9-slice panel inside a card
    std::string titleBar;         // 9-slice ribbon behind a card's title
    std::string primaryButton;    // 9-slice
    std::string secondaryButton;  // 9-slice
    std::string gaugeFrame;       // 9-slice
    std::string gaugeFill;        // 9-slice
    // Canvas units per texel of the 9-slice pieces.
    float pixelSize = 4.0f;

    engine::Color ink;       // text on cards and panels
    engine::Color titleInk;  // text on the title ribbon
    engine::Color muted;     // secondary text
    engine::Color done;      // what has been reached
    engine::Color strip;     // behind the banner strip
    engine::Color veil;      // dims the screen behind a card
};

}  // namespace platform
