#include "ui_kit/screen_kit.hpp"

#include "core/ui_sprites.hpp"
#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "ui_kit/dialog_skin.hpp"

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
    picture.SetSprite(std::string(ui_sprites::kAtlas), std::string(sprite));
    picture.depth = depth;
    return picture;
}

engine::Sprite& AddPixelPicture(engine::Node& parent, const std::string& name, std::string_view sprite,
                                engine::Vec2 at, float scale, int depth) {
    engine::Sprite& picture = AddPicture(AddNode(parent, name, at), sprite, depth);
    picture.MakePixelPerfect(scale);
    return picture;
}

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
    label.GetNode().AddComponent<engine::Localize>().SetKey(std::string(key));
    return label;
}

engine::Button& AddFaceButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              std::string_view face, engine::Vec2 size, int depth) {
    engine::Node& node = AddNode(parent, name, at);
    AddSliced(node, face, size, depth).raycastTarget = true;
    return node.AddComponent<engine::Button>();
}

engine::Button& AddTitledFrame(engine::Node& root, engine::Vec2 at, engine::Vec2 size, std::string_view titleKey,
                               float titleWidth) {
    constexpr engine::Color kCloseTint = engine::Color::Hex(0xE5483B);
    constexpr engine::Vec2 kCloseSize{88.0f, 88.0f};
    const float top = at.y + size.y / 2.0f;
    DialogSkin::AddVeil(root, 0);
    DialogSkin::AddFrame(root, at, size, 1);
    engine::Node& title = AddNode(root, "Title", {at.x, top - 44.0f});
    AddSliced(title, ui_sprites::kPopupTitle, {titleWidth, 72.0f}, 2);
    AddLocalizedText(title, "Caption", titleKey, {0.0f, 2.0f}, DialogSkin::FONT_SIZE, DialogSkin::HIGHLIGHT, 3);
    engine::Button& close = AddFaceButton(root, "CloseButton", {at.x + size.x / 2.0f - 48.0f, top - 48.0f},
                                          ui_sprites::kButtonRound, kCloseSize, 3);
    close.GetNode().GetComponent<engine::Sprite>()->color = kCloseTint;
    AddPixelPicture(close.GetNode(), "Icon", ui_sprites::kIconClose, {0.0f, 2.0f}, DialogSkin::PIXEL * 3 / 4, 4);
    return close;
}

}  // namespace bunstack::screen_kit
