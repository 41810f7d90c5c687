/*
 * Supplies the small building blocks from which screens are put together, each resting on the
 * simpler ones. AddPanel, AddPlain, AddPicture and AddSliced put a component on the node they are
 * given, while the others create a named child of the parent first. Each function returns what it
 * made, so callers can adjust it further or reach its node.
 */
#include "menus/screen_kit.hpp"

#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/dialog_skin.hpp"

namespace bunstack::screen_kit {

engine::Node& AddNode(engine::Node& parent, const std::string& name, engine::Vec2 at) {
    engine::Node& node = parent.AddChild(name);
    node.position = {at.x, at.y, 0.0f};
    return node;
}

engine::Panel& AddPanel(engine::Node& node, int depth) {
    auto& panel = node.AddComponent<engine::Panel>();
    panel.depth = depth;
    return panel;
}

engine::Sprite& AddPlain(engine::Node& node, engine::Vec2 size, engine::Color color, int depth) {
    auto& plain = node.AddComponent<engine::Sprite>();
    plain.SetSize(size);
    plain.color = color;
    plain.depth = depth;
    return plain;
}

engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, int depth) {
    auto& picture = node.AddComponent<engine::Sprite>();
    // The sprite name is looked up in the shared UI atlas, so a picture from another atlas cannot
    // be made through this function or those built on it.
    picture.SetSprite(std::string(ui_sprites::kAtlas), std::string(sprite));
    picture.depth = depth;
    return picture;
}

engine::Sprite& AddPixelPicture(engine::Node& parent, const std::string& name, std::string_view sprite,
                                engine::Vec2 at, float scale, int depth) {
    engine::Sprite& picture = AddPicture(AddNode(parent, name, at), sprite, depth);
    // Comes after the sprite is set, because the size is worked out from the picture's own pixels
    // times scale.
    picture.MakePixelPerfect(scale);
    return picture;
}

// Stretches the middle of the picture to the given size while its borders keep their proportions;
// pixelSize sets how large one art pixel of the border is drawn.
engine::Sprite& AddSliced(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth) {
    engine::Sprite& picture = AddPicture(node, sprite, depth);
    picture.type = engine::Sprite::Type::Sliced;
    picture.pixelSize = DialogSkin::PIXEL;
    picture.SetSize(size);
    return picture;
}

engine::Label& AddText(engine::Node& parent, const std::string& name, engine::Vec2 at, int fontSize,
                       engine::Color color, int depth) {
    auto& label = AddNode(parent, name, at).AddComponent<engine::Label>();
    label.SetFontSize(fontSize);
    label.alignment = engine::Label::Align::Center;
    label.color = color;
    label.depth = depth;
    return label;
}

engine::Label& AddLocalizedText(engine::Node& parent, const std::string& name, std::string_view key,
                                engine::Vec2 at, int fontSize, engine::Color color, int depth) {
    engine::Label& label = AddText(parent, name, at, fontSize, color, depth);
    // The label gets no text here: Localize supplies it from the key, so callers should change the
    // key and not the text.
    label.GetNode().AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

engine::Button& AddFaceButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              std::string_view face, engine::Vec2 size, int depth) {
    engine::Node& node = AddNode(parent, name, at);
    // The face is what taps hit; without raycastTarget the button on the same node would not
    // receive them.
    AddSliced(node, face, size, depth).raycastTarget = true;
    return node.AddComponent<engine::Button>();
}

}  // namespace bunstack::screen_kit
