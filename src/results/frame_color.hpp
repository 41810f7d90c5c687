#pragma once

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/node.hpp"
#include "engine/ref.hpp"
#include "engine/world.hpp"
#include "results/color_cycle.hpp"

#include <cstdint>
#include <optional>

namespace bunstack {

// Blinks a widget between `from` and `to` while enabled (see ColorCycle);
// disabling leaves it showing `from`. FrameColor_Label and FrameColor_Sprite
// are this for a label and a sprite.
template <typename TWidget>
class FrameColor : public engine::Component {
public:
    int framerate = 10;
    engine::Color from;
    engine::Color to;
    // The widget to colour; the one on this node when left empty.
    engine::Ref<TWidget> _widget;

    const ColorCycle& Cycle() const { return mCycle; }

protected:
    void OnEnable() override {
        // The first step's wait counts from this frame on, not through it.
        mEnabledFrame = GetWorld().FrameCount();
        Apply(Sync().Start());
    }

    void Update(float dt) override {
        if (GetWorld().FrameCount() == mEnabledFrame) return;
        Apply(Sync().Update(dt));
    }

    void OnDisable() override { Apply(Sync().Stop()); }

private:
    ColorCycle& Sync() {
        mCycle.framerate = framerate;
        mCycle.from = from;
        mCycle.to = to;
        return mCycle;
    }

    void Apply(const std::optional<engine::Color>& color) {
        if (!color) return;
        if (!_widget) _widget = GetNode().template GetComponent<TWidget>();
        if (TWidget* widget = _widget.Get()) widget->color = *color;
    }

    ColorCycle mCycle;
    std::uint64_t mEnabledFrame = 0;
};

}  // namespace bunstack
