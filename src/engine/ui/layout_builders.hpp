#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/tween/easing.hpp"

#include <string>
#include <string_view>

namespace engine {

class Button;
class Label;
class Panel;
class Sprite;

// The canvas every screen is laid out on, origin at its centre, y up.
inline constexpr Vec2 kCanvasSize{RenderBackend::kCanvasWidth, RenderBackend::kCanvasHeight};

// Where a layout's pictures come from: an atlas of the world, and the
// canvas units per texel its 9-slice pictures keep their borders at.
struct Skin {
    std::string_view atlas;
    float pixelSize = 1.0f;
};

// Small builders for laying screens out in code. Each adds a child node at
// a place, or dresses a node with one widget, and returns what it made for
// the caller to size, tint and wire.
namespace layout {

Node& AddNode(Node& parent, const std::string& name, Vec2 at);
// Its subtree draws at `depth` among the other panels.
Panel& AddPanel(Node& node, int depth);
// A flat rectangle of colour (a veil, a background, an invisible touch area).
Sprite& AddPlain(Node& node, Vec2 size, Color color, int depth);
// A picture of the skin, at the size the caller gives it.
Sprite& AddPicture(Node& node, const Skin& skin, std::string_view sprite, int depth);
// A picture at its own size times scale, on a child node.
Sprite& AddPixelPicture(Node& parent, const std::string& name, const Skin& skin, std::string_view sprite,
                        Vec2 at, float scale, int depth);
// A 9-slice picture of the skin stretched to `size`.
Sprite& AddSliced(Node& node, const Skin& skin, std::string_view sprite, Vec2 size, int depth);
// Centred text on a child node.
Label& AddText(Node& parent, const std::string& name, Vec2 at, int fontSize, Color color, int depth);
// Centred text read from the text table and again when the language changes;
// it shows the key until a table fills it in.
Label& AddLocalizedText(Node& parent, const std::string& name, std::string_view key, Vec2 at, int fontSize,
                        Color color, int depth);
// A 9-slice face that takes presses, on a child node, and its button.
Button& AddFaceButton(Node& parent, const std::string& name, Vec2 at, const Skin& skin, std::string_view face,
                      Vec2 size, int depth);
// A face button with a localised caption, a skin pixel above the face's
// centre (its lip sits below).
Button& AddCaptionButton(Node& parent, const std::string& name, Vec2 at, const Skin& skin,
                         std::string_view face, Vec2 size, std::string_view captionKey, int fontSize,
                         Color captionColor, int depth);

// A tween of the node built stopped, for a controller to play.
template <typename Tween>
Tween& AddStoppedTween(Node& node, float duration, EaseCurve curve = &ease::Linear) {
    auto& tween = node.AddComponent<Tween>();
    tween.duration = duration;
    tween.curve = curve;
    tween.SetEnabled(false);
    return tween;
}

}  // namespace layout

}  // namespace engine
