#pragma once

#include "engine/math.hpp"
#include "platform/ads/overlay_skin.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
class World;
}  // namespace engine

namespace platform {

// Small builders for the stand-ins' own screens (house adverts, game
// services): tinted fills, 9-slice pieces, captions and buttons.
class OverlayWidgets {
public:
    static constexpr engine::Color kInk = engine::Color::Hex(0x2B1A12);
    static constexpr engine::Color kCream = engine::Color::Hex(0xFFF1D6);
    static constexpr engine::Color kCoin = engine::Color::Hex(0xFFE13F);
    static constexpr engine::Color kMuted = engine::Color::Hex(0x8A7A6A);

    explicit OverlayWidgets(const OverlaySkin& skin) : mSkin(skin) {}

    engine::Node& Group(engine::Node& parent, std::string name, engine::Vec2 at) const;
    // A plain rectangle of one colour.
    engine::Sprite& Fill(engine::Node& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
                         engine::Color color, int depth) const;
    // A 9-slice piece of the skin.
    engine::Sprite& Sliced(engine::Node& parent, std::string name, std::string_view sprite, engine::Vec2 at,
                           engine::Vec2 size, int depth) const;
    // A picture at `scale` canvas units per texel.
    engine::Sprite& Picture(engine::Node& parent, std::string name, std::string_view sprite, engine::Vec2 at,
                            float scale, int depth) const;
    // A caption; a non-zero maxWidth wraps it.
    engine::Label& Text(engine::Node& parent, std::string name, engine::Vec2 at, int fontSize,
                        engine::Color color, int depth, float maxWidth = 0.0f) const;
    // A caption that follows the localisation table (and language changes).
    engine::Label& LocalizedText(engine::Node& parent, std::string name, std::string_view key,
                                 engine::Vec2 at, int fontSize, engine::Color color, int depth,
                                 float maxWidth = 0.0f) const;
    // A 9-slice button with a localised caption.
    engine::Button& CaptionButton(engine::Node& parent, std::string name, std::string_view sprite,
                                  std::string_view captionKey, engine::Vec2 at, engine::Vec2 size, int depth,
                                  std::function<void()> onClick) const;

    // The table's text for a key (the key itself without a table).
    static std::string Localized(const engine::World& world, std::string_view key);
    // The table's pattern for a key with {0}, {1} ... filled in.
    static std::string Formatted(const engine::World& world, std::string_view key,
                                 const std::vector<std::string>& args);

private:
    const OverlaySkin& mSkin;
};

}  // namespace platform
