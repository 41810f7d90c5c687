/*
 * Builds the nodes, sprites, labels and buttons of overlay screens. The component builders start
 * from Group, and the richer ones stack on the simpler: CaptionButton begins with Sliced and adds
 * a LocalizedText, which itself begins with Text. Each returns a reference to what it added, so
 * the caller can adjust it further. The skin is held by reference and must outlive the builder.
 * Localized and Formatted stand apart as static text lookups that need no skin.
 */
#include "platform/ads/overlay_widgets.hpp"

#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

#include <utility>

namespace platform {

namespace {

// Fixes z at 0; stacking is given separately, through each component's depth.
void Place(engine::Node& node, engine::Vec2 at) {
    node.position = {at.x, at.y, 0.0f};
}

}  // namespace

// Adds a bare node with no component, so it also serves as a plain parent for grouping others.
engine::Node& OverlayWidgets::Group(engine::Node& parent, std::string name, engine::Vec2 at) const {
    engine::Node& node = parent.AddChild(std::move(name));
    Place(node, at);
    return node;
}

engine::Sprite& OverlayWidgets::Fill(engine::Node& parent, std::string name, engine::Vec2 at,
                                     engine::Vec2 size, engine::Color color, int depth) const {
    engine::Node& node = Group(parent, std::move(name), at);
    auto& sprite = node.AddComponent<engine::Sprite>();
    sprite.SetSize(size);
    sprite.color = color;
    sprite.depth = depth;
    return sprite;
}

engine::Sprite& OverlayWidgets::Sliced(engine::Node& parent, std::string name, std::string_view sprite,
                                       engine::Vec2 at, engine::Vec2 size, int depth) const {
    engine::Node& node = Group(parent, std::move(name), at);
    auto& piece = node.AddComponent<engine::Sprite>();
    // The name is looked up in the skin's atlas, so `sprite` has to be a picture of that atlas.
    piece.SetSprite(mSkin.atlas, std::string(sprite));
    piece.type = engine::Sprite::Type::Sliced;
    // Scales the borders independently of the piece's size: at the skin's default of 4, a border 8
    // texels wide takes 32 canvas units.
    piece.pixelSize = mSkin.pixelSize;
    piece.SetSize(size);
    piece.depth = depth;
    return piece;
}

engine::Sprite& OverlayWidgets::Picture(engine::Node& parent, std::string name, std::string_view sprite,
                                        engine::Vec2 at, float scale, int depth) const {
    engine::Node& node = Group(parent, std::move(name), at);
    auto& picture = node.AddComponent<engine::Sprite>();
    picture.SetSprite(mSkin.atlas, std::string(sprite));
    picture.depth = depth;
    // The size comes from the picture, so this has to follow SetSprite: 20 by 10 texels at scale 3
    // cover 60 by 30 canvas units.
    picture.MakePixelPerfect(scale);
    return picture;
}

engine::Label& OverlayWidgets::Text(engine::Node& parent, std::string name, engine::Vec2 at, int fontSize,
                                    engine::Color color, int depth, float maxWidth) const {
    engine::Node& node = Group(parent, std::move(name), at);
    auto& label = node.AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.alignment = engine::Label::Align::Center;
    label.color = color;
    label.depth = depth;
    // Zero or a negative width leaves the label's own width setting untouched.
    if (maxWidth > 0.0f) label.SetMaxWidth(maxWidth);
    return label;
}

engine::Label& OverlayWidgets::LocalizedText(engine::Node& parent, std::string name, std::string_view key,
                                             engine::Vec2 at, int fontSize, engine::Color color, int depth,
                                             float maxWidth) const {
    engine::Label& label = Text(parent, std::move(name), at, fontSize, color, depth, maxWidth);
    // Shows the key itself until a table fills it in.
    label.SetText(std::string(key));
    // Keeps the key on the label's node, so the caption can be looked up again when the language
    // changes.
    label.GetNode().AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

engine::Button& OverlayWidgets::CaptionButton(engine::Node& parent, std::string name, std::string_view sprite,
                                              std::string_view captionKey, engine::Vec2 at, engine::Vec2 size,
                                              int depth, std::function<void()> onClick) const {
    engine::Sprite& face = Sliced(parent, std::move(name), sprite, at, size, depth);
    // Makes the face the surface that takes taps for the button added to the same node below.
    face.raycastTarget = true;
    engine::Node& node = face.GetNode();
    // The caption is a child of the face, one depth up: a button at depth 5 has its caption at 6.
    // Its colour is the fixed kInk, not the skin's own ink.
    LocalizedText(node, "Caption", captionKey, {0.0f, 4.0f}, 32, kInk, depth + 1);
    auto& button = node.AddComponent<engine::Button>();
    button.onClick.Add(std::move(onClick));
    return button;
}

// Returns the text as it stands now. Unlike a LocalizedText label, the string does not follow a
// language change, so the caller has to ask again.
std::string OverlayWidgets::Localized(const engine::World& world, std::string_view key) {
    const engine::Localization* table = world.GetServices().localization;
    return table ? table->Get(key) : std::string(key);
}

// A pattern "Level {0}" with the argument "3" gives "Level 3". Without a table the key itself is
// the pattern, so the arguments appear only if the key holds placeholders.
std::string OverlayWidgets::Formatted(const engine::World& world, std::string_view key,
                                      const std::vector<std::string>& args) {
    const engine::Localization* table = world.GetServices().localization;
    return engine::FormatPattern(table ? table->Get(key) : std::string(key), args);
}

}  // namespace platform
