#pragma once

#include "engine/backend/draw_commands.hpp"

namespace engine::test {

// A quad over a canvas rectangle with its sides along the axes.
inline QuadCommand UprightQuad(TextureId texture, Rect canvas, Color color = {}, Rect source = {}) {
    QuadCommand q;
    q.texture = texture;
    q.source = source;
    q.color = color;
    q.corners[0] = {canvas.x, canvas.y};
    q.corners[1] = {canvas.x + canvas.w, canvas.y};
    q.corners[2] = {canvas.x + canvas.w, canvas.y + canvas.h};
    q.corners[3] = {canvas.x, canvas.y + canvas.h};
    return q;
}

}  // namespace engine::test
