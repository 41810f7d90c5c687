#include "menus/slider_bar_fill.hpp"

#include "engine/node.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/sprite.hpp"

namespace bunstack {

void SliderBarFill::Update(float /*dt*/) {
    const engine::Slider* slider = _slider.Get();
    engine::Sprite* fill = _fill.Get();
    if (!slider || !fill) return;
    fill->width = fullWidth * slider->Value();
    // An empty bar would still draw its two ends.
    fill->GetNode().SetActive(slider->Value() > 0.0f);
}

}  // namespace bunstack
