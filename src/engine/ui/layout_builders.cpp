/*
 * Assembles UI nodes from small steps, each returning what it added so the caller can adjust it
 * further. The helpers that take a parent and a name create a child node first; those that take a
 * node add their component to that very node. The button and caption helpers are built from the
 * simpler ones, and depths are passed in rather than worked out from the tree.
 */
#include "engine/ui/layout_builders.hpp"

#include "engine/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/localize.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"

namespace engine::layout {

// The position is local to the parent, with z at 0.
Node& AddNode(Node& parent, const std::string& name, Vec2 at) {
    Node& node = parent.AddChild(name);
    node.position = {at.x, at.y, 0.0f};
    return node;
}

Panel& AddPanel(Node& node, int depth) {
    auto& panel = node.AddComponent<Panel>();
    panel.depth = depth;
    return panel;
}

Sprite& AddPlain(Node& node, Vec2 size, Color color, int depth) {
    auto& plain = node.AddComponent<Sprite>();
    plain.SetSize(size);
    plain.color = color;
    plain.depth = depth;
    return plain;
}

Sprite& AddPicture(Node& node, const Skin& skin, std::string_view sprite, int depth) {
    auto& picture = node.AddComponent<Sprite>();
    picture.SetSprite(std::string(skin.atlas), std::string(sprite));
    picture.depth = depth;
    return picture;
}

Sprite& AddPixelPicture(Node& parent, const std::string& name, const Skin& skin, std::string_view sprite,
                        Vec2 at, float scale, int depth) {
    Sprite& picture = AddPicture(AddNode(parent, name, at), skin, sprite, depth);
    picture.MakePixelPerfect(scale);
    return picture;
}

// Unlike AddPixelPicture, the caller gives the size here, and skin.pixelSize is handed on to the
// sliced sprite.
Sprite& AddSliced(Node& node, const Skin& skin, std::string_view sprite, Vec2 size, int depth) {
    Sprite& picture = AddPicture(node, skin, sprite, depth);
    picture.type = Sprite::Type::Sliced;
    picture.pixelSize = skin.pixelSize;
    picture.SetSize(size);
    return picture;
}

Label& AddText(Node& parent, const std::string& name, Vec2 at, int fontSize, Color color, int depth) {
    auto& label = AddNode(parent, name, at).AddComponent<Label>();
    label.SetFontSize(fontSize);
    // Matters once lines differ in width: in a box 100 wide, a line of 40 starts 30 from the left.
    label.alignment = Label::Align::Center;
    label.color = color;
    label.depth = depth;
    return label;
}

Label& AddLocalizedText(Node& parent, const std::string& name, std::string_view key, Vec2 at, int fontSize,
                        Color color, int depth) {
    Label& label = AddText(parent, name, at, fontSize, color, depth);
    // The label starts out holding the key itself; the Localize on the same node is given the same
    // key.
    label.SetText(std::string(key));
    label.GetNode().AddComponent<Localize>().SetKey(std::string(key));
    return label;
}

Button& AddFaceButton(Node& parent, const std::string& name, Vec2 at, const Skin& skin, std::string_view face,
                      Vec2 size, int depth) {
    Node& node = AddNode(parent, name, at);
    // The face goes on before the button, so the button's first lookup finds it as the default
    // tween target and takes its colour as the resting one.
    AddSliced(node, skin, face, size, depth).raycastTarget = true;
    return node.AddComponent<Button>();
}

Button& AddCaptionButton(Node& parent, const std::string& name, Vec2 at, const Skin& skin,
                         std::string_view face, Vec2 size, std::string_view captionKey, int fontSize,
                         Color captionColor, int depth) {
    Button& button = AddFaceButton(parent, name, at, skin, face, size, depth);
    // The caption is a child of the button's node, so it moves with it. It sits one skin.pixelSize
    // above the node's origin, and one depth above the face so that it is drawn over it.
    AddLocalizedText(button.GetNode(), "Caption", captionKey, {0.0f, skin.pixelSize}, fontSize, captionColor,
                     depth + 1);
    return button;
}

}  // namespace engine::layout
