/*
 * Flattens the node trees of the loaded scenes into one list ordered back to front, and finds the
 * item under a point. Collect empties the buffers, Visit walks each tree handing transform, colour
 * and panel state down by value, and Sort orders what was gathered. Items refer to clips by index,
 * so both lists belong to the same Collect. HitTest reads the sorted list from its end.
 */
#include "engine/render/draw_list.hpp"

#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace engine {

namespace {

// All four corners are needed, since under a rotation any of them can be the outermost.
Rect Bounds(const Affine& world, Rect local) {
    const Vec2 p[4] = {world.Apply({local.x, local.y}), world.Apply({local.x + local.w, local.y}),
                       world.Apply({local.x + local.w, local.y + local.h}),
                       world.Apply({local.x, local.y + local.h})};
    return BoundsOf(p);
}

Rect Intersect(Rect a, Rect b) {
    const float x0 = std::max(a.x, b.x);
    const float y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w);
    const float y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that do not meet give a size of 0, not a negative one.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

void DrawList::Collect(World& world, bool touchableOnly) {
    mItems.clear();
    mClips.clear();
    mTouchableOnly = touchableOnly;
    for (Scene* scene : world.LoadedScenes()) Visit(scene->Root(), Context{});
    Sort();
}

// Items arrive in tree order, so a stable sort on (panel depth, depth) gives
// the draw order. Radix passes over a packed key: a 2,000-widget frame
// sorts in microseconds and allocates nothing once the buffers have grown.
void DrawList::Sort() {
    const std::size_t n = mItems.size();
    auto bias = [](int depth) {
        // Shifts depths into 0..65535 so that negative ones order correctly as unsigned: -1
        // becomes 32767 and 0 becomes 32768. Depths beyond the 16-bit range are clamped, so they
        // tie and stay in tree order.
        return static_cast<std::uint64_t>(std::clamp(depth, -32768, 32767) + 32768);
    };
    mKeys.resize(n);
    bool sorted = true;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint64_t key = (bias(mItems[i].panelDepth) << 16) | bias(mItems[i].depth);
        // Panel depth takes the top 16 bits, widget depth the next 16 and the item's index the low
        // 32, so sorting moves only these small keys.
        mKeys[i] = (key << 32) | i;
        sorted = sorted && (i == 0 || mKeys[i - 1] >> 32 <= key);
    }
    if (sorted) return;

    mKeysScratch.resize(n);
    // One pass per byte of the depth half, lowest byte first. Each pass keeps the order of equal
    // bytes, which preserves the earlier passes' work and, for equal depths, tree order.
    for (int shift = 32; shift < 64; shift += 8) {
        std::size_t count[257] = {};
        for (std::uint64_t k : mKeys) ++count[((k >> shift) & 0xFF) + 1];
        // An empty list has already returned as sorted, so mKeys[0] exists.
        if (count[((mKeys[0] >> shift) & 0xFF) + 1] == n) continue;  // every key shares this byte
        // Counts were stored one place up, so after this sum count[b] is the first slot for byte
        // b.
        for (int b = 0; b < 256; ++b) count[b + 1] += count[b];
        for (std::uint64_t k : mKeys) mKeysScratch[count[(k >> shift) & 0xFF]++] = k;
        mKeys.swap(mKeysScratch);
    }
    mScratch.resize(n);
    for (std::size_t i = 0; i < n; ++i) mScratch[i] = mItems[mKeys[i] & 0xFFFFFFFFu];
    mItems.swap(mScratch);
}

int DrawList::AddClip(Rect canvasRect, int parentClip) {
    // A nested clip is cut to its parent's, which was itself cut before, so an item needs to carry
    // only one index.
    if (parentClip >= 0) canvasRect = Intersect(canvasRect, mClips[static_cast<std::size_t>(parentClip)]);
    mClips.push_back(canvasRect);
    return static_cast<int>(mClips.size()) - 1;
}

void DrawList::Visit(Node& node, const Context& parent) {
    if (!node.ActiveSelf() || node.IsDestroyRequested()) return;

    // A copy, so what this node changes reaches its children but not its siblings.
    Context here = parent;
    // Most nodes are not rotated: no trigonometry for them.
    const Affine local = node.rotation == 0.0f ? Affine{node.scale.x,    0.0f,           0.0f, node.scale.y,
                                                        node.position.x, node.position.y}
                                               : node.LocalTransform();
    here.world = Affine::Compose(parent.world, local);
    here.color = parent.color * node.color;

    // The panel first: it governs the widgets on its own node too.
    for (const auto& component : node.Components()) {
        if (component->GetRenderRole() != Component::RenderRole::Panel) continue;
        auto* panel = static_cast<Panel*>(component.get());
        if (!panel->Enabled()) continue;
        here.panelAlpha *= panel->alpha;
        // Leaves before the widgets and the children, which drops the whole subtree.
        if (here.panelAlpha <= 0.0f) return;
        // Depth replaces the outer panel's while alpha multiplies with it: 0.5 inside 0.5 gives
        // 0.25.
        here.panelDepth = panel->depth;
        if (panel->clip) here.clip = AddClip(Bounds(here.world, *panel->clip), here.clip);
        // Only the first enabled panel on a node counts.
        break;
    }

    for (const auto& component : node.Components()) {
        if (component->GetRenderRole() != Component::RenderRole::Widget) continue;
        auto* widget = static_cast<Widget*>(component.get());
        if (!widget->Enabled()) continue;
        if (mTouchableOnly && !widget->raycastTarget) continue;
        Color tint = here.color;
        tint.a *= here.panelAlpha;
        mItems.push_back({widget, here.world, tint, here.panelDepth, widget->depth, here.clip});
    }

    for (const auto& child : node.Children()) Visit(*child, here);
}

// Walks from the front, so the first hit is the one drawn on top. The pointer is into mItems and
// holds only until the next Collect.
const DrawItem* DrawList::HitTest(Vec2 canvasPoint) const {
    for (auto it = mItems.rbegin(); it != mItems.rend(); ++it) {
        const DrawItem& item = *it;
        // Still needed here, because the list may have been collected without touchableOnly.
        if (!item.widget->raycastTarget) continue;
        if (item.clip >= 0 && !mClips[static_cast<std::size_t>(item.clip)].Contains(canvasPoint)) continue;
        if (item.widget->HitTest(canvasPoint, item.world)) return &item;
    }
    return nullptr;
}

}  // namespace engine
