#pragma once

#include "engine/math.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class Node;
class Widget;
class World;

// One widget to draw this frame, with what its node and panels give it.
struct DrawItem {
    Widget* widget = nullptr;
    Affine world;
    Color tint;  // node colours down the tree x panel alpha
    int panelDepth = 0;
    int depth = 0;
    int clip = -1;  // index into Clips(), -1 for none
};

// The widgets of every loaded scene in draw order (back to front): panel
// depth, then widget depth, then tree order. Skips inactive nodes, disabled
// widgets, nodes being destroyed and everything under a panel at alpha 0.
// Buffers are kept between frames so a steady scene allocates nothing.
class DrawList {
public:
    // touchableOnly keeps just the widgets that take presses.
    void Collect(World& world, bool touchableOnly = false);

    const std::vector<DrawItem>& Items() const { return mItems; }
    const std::vector<Rect>& Clips() const { return mClips; }  // canvas rectangles

    // The front-most touchable item under a canvas point, or nullptr.
    const DrawItem* HitTest(Vec2 canvasPoint) const;

private:
    struct Context {
        Affine world;
        Color color;
        float panelAlpha = 1.0f;
        int panelDepth = 0;
        int clip = -1;
    };

    void Visit(Node& node, const Context& parent);
    int AddClip(Rect canvasRect, int parentClip);
    void Sort();

    std::vector<DrawItem> mItems;
    std::vector<DrawItem> mScratch;
    std::vector<std::uint64_t> mKeys;  // sort key << 32 | index
    std::vector<std::uint64_t> mKeysScratch;
    std::vector<Rect> mClips;
    bool mTouchableOnly = false;
};

}  // namespace engine
