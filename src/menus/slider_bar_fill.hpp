#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace engine {
class Slider;
class Sprite;
}  // namespace engine

namespace bunstack {

// Shows a slider's value as a 9-slice bar growing from its left end, so the
// bar's rounded ends keep their pixels at any value.
class SliderBarFill : public engine::Component, public Wired {
public:
    // Scene content: the slider, and the bar (pivot on its left edge).
    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::Sprite> _fill;
    float fullWidth = 0.0f;

    void CheckWiring() const override;

protected:
    void Awake() override;
    void Update(float dt) override;
};

}  // namespace bunstack
