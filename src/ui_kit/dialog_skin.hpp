#pragma once

#include "engine/math.hpp"

#include <string>
#include <string_view>

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// The pieces the game's dialogs are laid out from, in the ui atlas skin: a
// veil over the screen, the popup frame, text in ink, and captioned buttons.
class DialogSkin {
public:
    // Canvas units per art pixel of the skin.
    static constexpr float PIXEL = 4.0f;
    static constexpr int FONT_SIZE = 32;
    static constexpr engine::Vec2 BUTTON_SIZE{232.0f, 88.0f};

    static constexpr engine::Color INK = engine::Color::Hex(0x2B1A12);
    static constexpr engine::Color CREAM = engine::Color::Hex(0xFFF1D6);
    static constexpr engine::Color HIGHLIGHT = engine::Color::Hex(0xFFFFFF);

    enum class ButtonLook { Primary, Secondary };

    // A dimmed full-canvas veil that takes the taps meant for what lies behind.
    static engine::Sprite& AddVeil(engine::Node& parent, int depth);
    // The 9-slice popup frame, centred at `at`.
    static engine::Sprite& AddFrame(engine::Node& parent, engine::Vec2 at, engine::Vec2 size, int depth);
    // Centred ink text wrapped inside a box of `size`.
    static engine::Label& AddText(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                  engine::Vec2 size, int depth);
    // A button whose caption is the localised text of captionKey.
    static engine::Button& AddButton(engine::Node& parent, const std::string& name, engine::Vec2 at,
                                     ButtonLook look, std::string_view captionKey, int depth);
};

}  // namespace bunstack
