#pragma once

#include "engine/math.hpp"
#include "engine/render/draw_list.hpp"

#include <cstddef>

namespace engine {

class RenderBackend;
class World;

// Draws the widgets of every loaded scene: collects them in draw order,
// applies panel clipping and hands their quads and texts to the backend.
class RenderSystem {
public:
    static constexpr Color kClearColor = Color::Hex(0xFFF1D6);  // cream

    explicit RenderSystem(RenderBackend& backend) : mBackend(backend) {}

    // One whole frame: BeginFrame, every widget, EndFrame.
    void Render(World& world);
    RenderBackend& Backend() { return mBackend; }

    void SetClearColor(Color color) { mClear = color; }
    std::size_t LastWidgetCount() const { return mList.Items().size(); }

private:
    RenderBackend& mBackend;
    DrawList mList;
    Color mClear = kClearColor;
};

}  // namespace engine
