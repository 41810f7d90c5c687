#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/ui/pointer_handler.hpp"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// The saved burger list is taller than the screen: its rows slide up and
// down inside a clipped window when the finger drags them.
class MyBurgerListScroll : public engine::Component, public engine::PointerHandler, public Wired {
public:
    // Scene content: the node holding the rows, the window's height, and
    // its top edge in the rows' own space.
    engine::Ref<engine::Node> _content;
    float viewHeight = 0.0f;
    float viewTop = 0.0f;
    // A bar along the window's edge that shows where in the list the
    // window is; hidden while everything fits.
    engine::Ref<engine::Sprite> _thumb;

    // How far the rows are pushed up; 0 shows the first row at the top.
    float Offset() const { return mOffset; }
    float MaxOffset() const;
    void SetContentHeight(float height);
    void ScrollBy(float dy);
    void ScrollTo(float offset);

    void OnDrag(engine::Vec2 delta) override { ScrollBy(delta.y); }

    void CheckWiring() const override;

protected:
    void Awake() override;

private:
    void PlaceThumb();

    float mContentHeight = 0.0f;
    float mOffset = 0.0f;
};

}  // namespace bunstack
