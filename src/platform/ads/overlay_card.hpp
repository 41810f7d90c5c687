#pragma once

#include "engine/math.hpp"
#include "platform/ads/overlay_skin.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace platform {

// Where a full-screen card of the stand-ins' screens sits and how dark the
// screen behind it goes.
struct OverlayCardLook {
    engine::Vec2 at;
    engine::Vec2 size;
    engine::Vec2 ribbonAt;  // the title ribbon, in the card's space
    engine::Vec2 ribbonSize;
    float veilAlpha;
};

struct OverlayCard {
    engine::Node& card;
    engine::Label& title;
};

// A card over the dimmed screen ("Dim", which takes the taps meant for what
// lies behind, and "Card" with its "Title" ribbon) at depths from `depth`
// up. A titleKey gives the ribbon a localised caption; without one the
// caller writes it.
OverlayCard AddOverlayCard(engine::Node& parent, const OverlaySkin& skin, const OverlayCardLook& look,
                           std::string_view titleKey, int depth);
// A 9-slice button of the skin with a localised caption.
engine::Button& AddOverlayButton(engine::Node& parent, const std::string& name, const OverlaySkin& skin,
                                 std::string_view face, std::string_view captionKey, engine::Vec2 at,
                                 engine::Vec2 size, int depth, std::function<void()> onClick);

}  // namespace platform
