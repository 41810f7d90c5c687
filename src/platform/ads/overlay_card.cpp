/*
 * Builds the dimmed card screen and its buttons from the engine's layout helpers, feeding them the
 * skin's atlas, pixel size and colours. The veil and the card are siblings under the parent, while
 * the ribbon hangs from the card and the caption from the ribbon, so moving the card carries its
 * title along.
 */
#include "platform/ads/overlay_card.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/layout_builders.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"

#include <utility>

namespace platform {

namespace {

using namespace engine::layout;

constexpr int kFont = 32;
// In the ribbon's space, since the caption is its child.
constexpr engine::Vec2 kTitleCaptionAt{0.0f, 4.0f};

engine::Skin Pictures(const OverlaySkin& skin) {
    return {skin.atlas, skin.pixelSize};
}

}  // namespace

OverlayCard AddOverlayCard(engine::Node& parent, const OverlaySkin& skin, const OverlayCardLook& look,
                           std::string_view titleKey, int depth) {
    const engine::Skin pictures = Pictures(skin);
    // The veil's colour comes from the skin but its opacity from the look, so screens sharing a
    // skin can dim by different amounts.
    AddPlain(AddNode(parent, "Dim", {}), engine::kCanvasSize, skin.veil.WithAlpha(look.veilAlpha), depth)
        .raycastTarget = true;
    engine::Node& card = AddNode(parent, "Card", look.at);
    // Four consecutive depths are taken: with `depth` 10 the veil is at 10, the card at 11, the
    // ribbon at 12 and the caption at 13.
    AddSliced(card, pictures, skin.card, look.size, depth + 1);
    engine::Node& ribbon = AddNode(card, "Title", look.ribbonAt);
    AddSliced(ribbon, pictures, skin.titleBar, look.ribbonSize, depth + 2);
    engine::Label& title =
        titleKey.empty()
            ? AddText(ribbon, "Caption", kTitleCaptionAt, kFont, skin.titleInk, depth + 3)
            : AddLocalizedText(ribbon, "Caption", titleKey, kTitleCaptionAt, kFont, skin.titleInk, depth + 3);
    // The result holds references, so it is usable only while these nodes exist.
    return {card, title};
}

engine::Button& AddOverlayButton(engine::Node& parent, const std::string& name, const OverlaySkin& skin,
                                 std::string_view face, std::string_view captionKey, engine::Vec2 at,
                                 engine::Vec2 size, int depth, std::function<void()> onClick) {
    engine::Button& button =
        AddCaptionButton(parent, name, at, Pictures(skin), face, size, captionKey, kFont, skin.ink, depth);
    button.onClick.Add(std::move(onClick));
    return button;
}

}  // namespace platform
