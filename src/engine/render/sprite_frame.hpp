#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/math.hpp"

#include <string>

namespace engine {

// 9-slice insets in texels.
struct Insets {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    friend bool operator==(Insets, Insets) = default;
};

// One picture of an atlas.
struct SpriteFrame {
    std::string name;
    TextureId texture;
    Rect rect;               // texels, origin top-left of the atlas image
    Vec2 pivot{0.5f, 0.5f};  // 0..1 of the sprite, x right, y up
    Insets border;
};

}  // namespace engine
