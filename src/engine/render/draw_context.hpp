#pragma once

#include "engine/backend/render_backend.hpp"
#include "engine/math.hpp"

namespace engine {

class Atlases;

// What a widget needs to draw itself: the backend, the atlases, and the
// transform and tint its node has this frame (node colours multiplied down
// the tree, times the alpha of the panels above it).
struct DrawContext {
    RenderBackend& backend;
    const Atlases* atlases = nullptr;
    Affine world;
    Color tint;
};

// Fills the quad's corners with a local rectangle carried through the transform.
inline void SetCorners(QuadCommand& quad, const Affine& world, Rect local) {
    quad.corners[0] = world.Apply({local.x, local.y});
    quad.corners[1] = world.Apply({local.x + local.w, local.y});
    quad.corners[2] = world.Apply({local.x + local.w, local.y + local.h});
    quad.corners[3] = world.Apply({local.x, local.y + local.h});
}

}  // namespace engine
