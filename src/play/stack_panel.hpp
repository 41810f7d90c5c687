#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <cstdint>

namespace engine {
class Node;
class Panel;
class Sprite;
}  // namespace engine

namespace bunstack {

class BurgerStack;

// The frame a burger column is shown in, sized to the burger it shows: a
// short order sits in a short frame, a tall one fills the room. Each time
// the column lays a burger out, the frame, the clipped window and the
// caption above take the burger's height, centred on the same line.
class StackPanel : public engine::Component, public Wired {
public:
    // Scene content.
    engine::Ref<BurgerStack> _stack;
    engine::Ref<engine::Sprite> _frame;
    engine::Ref<engine::Panel> _window;  // clips the column; its node places it
    engine::Ref<engine::Node> _caption;
    float centreY = 0.0f;  // of the frame, in the holder's units
    float border = 0.0f;   // the frame's rim, inside which the window sits
    float scale = 1.0f;    // the column's units to the holder's
    float captionAbove = 0.0f;
    // Rows shown below the bottom layer and above the rows the burger is
    // laid out for (the top bun's dome).
    float rowsBelow = 1.0f;
    float rowsAbove = 2.0f;

    // Sizes the frame to a burger whose bottom layer stands at local y
    // firstY of the column, laid out for `rows` pixel rows.
    void Fit(float firstY, int rows);
    float FrameHeight() const;

    void CheckWiring() const override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::uint64_t mListener = 0;
};

}  // namespace bunstack
