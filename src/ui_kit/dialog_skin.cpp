/*
 * Builds dialog pieces as child nodes of a given parent and returns the main widget of each, so
 * the caller can go on setting it up. Nodes and sliced pictures come from screen_kit; colours,
 * font size and button size are DialogSkin's own. Nothing is kept between calls, so the stacking
 * order rests wholly on the depths passed in.
 */
#include "ui_kit/dialog_skin.hpp"

#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"
#include "ui_kit/screen_kit.hpp"

namespace bunstack {

namespace {

using screen_kit::AddNode;
using screen_kit::AddSliced;

constexpr engine::Vec2 kCanvas{720.0f, 1280.0f};
constexpr float kVeilAlpha = 0.55f;

}  // namespace

engine::Sprite& DialogSkin::AddVeil(engine::Node& parent, int depth) {
    engine::Node& node = AddNode(parent, "Veil", {});
    auto& veil = node.AddComponent<engine::Sprite>();
    veil.SetSize(kCanvas);
    // At 0.55 opacity, 45 percent of the screen behind still shows through.
    veil.color = engine::Color{INK.r, INK.g, INK.b, kVeilAlpha};
    veil.raycastTarget = true;
    veil.depth = depth;
    return veil;
}

engine::Sprite& DialogSkin::AddFrame(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth) {
    engine::Sprite& frame = AddSliced(AddNode(parent, "Frame", at), ui_sprites::kPopupFrame, size, depth);
    frame.raycastTarget = true;  // a tap on the frame closes nothing behind it
    return frame;
}

engine::Label& DialogSkin::AddText(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                   engine::Vec2 size, int depth) {
    auto& label = AddNode(parent, name, at).AddComponent<engine::Label>();
    label.SetFontSize(FONT_SIZE);
    // The width serves twice: as the limit for wrapping, and as part of the box the text is
    // centred in.
    label.SetMaxWidth(size.x);
    label.SetSize(size);
    label.alignment = engine::Label::Align::Center;
    label.verticalAlignment = engine::Label::VerticalAlign::Middle;
    label.color = INK;
    label.depth = depth;
    return label;
}

engine::Button& DialogSkin::AddButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                      ButtonLook look, std::string_view captionKey, int depth) {
    engine::Node& node = AddNode(parent, name, at);
    const bool primary = look == ButtonLook::Primary;
    engine::Sprite& face = AddSliced(
        node, primary ? ui_sprites::kButtonPrimary : ui_sprites::kButtonSecondary, BUTTON_SIZE, depth);
    face.raycastTarget = true;
    auto& button = node.AddComponent<engine::Button>();

    engine::Node& caption = AddNode(node, "Caption", {0.0f, PIXEL});  // the face's lip sits below
    auto& label = caption.AddComponent<engine::Label>();
    label.SetFontSize(FONT_SIZE);
    label.alignment = engine::Label::Align::Center;
    label.color = primary ? HIGHLIGHT : INK;
    // The caption lies one step above its face: a button at depth 5 uses 5 and 6, so whatever must
    // cover it needs at least 7.
    label.depth = depth + 1;
    caption.AddComponent<engine::Localize>().SetKey(std::string(captionKey));
    return button;
}

}  // namespace bunstack
