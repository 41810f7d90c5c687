#include "menus/slider_bar_fill.hpp"

#include "engine/node.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"

namespace bunstack {

void SliderBarFill::Awake() {
    RequireWiring(*this);
}

void SliderBarFill::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_slider)).Need(BUNSTACK_WIRED(_fill)).Done();
}

void SliderBarFill::Update(float /*dt*/) {
    _fill->width = fullWidth * _slider->Value();
    // An empty bar would still draw its two ends.
    _fill->GetNode().SetActive(_slider->Value() > 0.0f);
}

}  // namespace bunstack
