#pragma once

#include "engine/math.hpp"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Node;
class Panel;
class Sprite;
}  // namespace engine

// Small builders the screens' layouts share: nodes, skin pictures, texts and
// button faces from the "ui" atlas, at the skin's pixel size.
namespace bunstack::screen_kit {

engine::Node& AddNode(engine::Node& parent, const std::string& name, engine::Vec2 at);
// A panel: its subtree draws at depth among the other panels.
engine::Panel& AddPanel(engine::Node& node, int depth);
// A flat rectangle of colour (the white picture tinted), e.g. a veil or a background.
engine::Sprite& AddPlain(engine::Node& node, engine::Vec2 size, engine::Color color, int depth);
engine::Sprite& AddPicture(engine::Node& node, std::string_view sprite, int depth);
// A picture at its own size times scale.
engine::Sprite& AddPixelPicture(engine::Node& parent, const std::string& name, std::string_view sprite,
                                engine::Vec2 at, float scale, int depth);
engine::Sprite& AddSliced(engine::Node& node, std::string_view sprite, engine::Vec2 size, int depth);
// Centred text.
engine::Label& AddText(engine::Node& parent, const std::string& name, engine::Vec2 at, int fontSize,
                       engine::Color color, int depth);
// Centred text read from the text table, re-read when the language changes.
engine::Label& AddLocalizedText(engine::Node& parent, const std::string& name, std::string_view key,
                                engine::Vec2 at, int fontSize, engine::Color color, int depth);
// A full-screen panel's dressing: the veil, the frame centred at `at`, the
// title plate at its top with the localised titleKey, and the red round close
// button in its top right corner, which is returned for the caller to wire.
engine::Button& AddTitledFrame(engine::Node& root, engine::Vec2 at, engine::Vec2 size, std::string_view titleKey,
                               float titleWidth);
// A 9-slice button face that tints when pressed.
engine::Button& AddFaceButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                              std::string_view face, engine::Vec2 size, int depth);

}  // namespace bunstack::screen_kit
