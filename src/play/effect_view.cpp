/*
 * Drives an effect node by applying one action to each tween found directly on it.
 */
#include "play/effect_view.hpp"

#include "engine/node.hpp"
#include "engine/tween/tweener.hpp"

#include <memory>

namespace bunstack {

namespace {

// The cast also accepts classes derived from Tweener and skips other components. Child nodes are
// not searched, so their tweens stay untouched.
template <typename F>
void EachTween(engine::Node& effect, F&& apply) {
    for (const std::unique_ptr<engine::Component>& component : effect.Components()) {
        if (auto* tween = dynamic_cast<engine::Tweener*>(component.get())) apply(*tween);
    }
}

}  // namespace

void EffectView::Replay(engine::Node& effect) {
    // The node is shown first, so the tweens restart on an active node.
    effect.SetActive(true);
    EachTween(effect, [](engine::Tweener& tween) { tween.Restart(); });
}

void EffectView::SetDuration(engine::Node& effect, float seconds) {
    EachTween(effect, [seconds](engine::Tweener& tween) { tween.duration = seconds; });
}

void EffectView::Reverse(engine::Node& effect) {
    EachTween(effect, [](engine::Tweener& tween) { tween.PlayReverse(); });
}

void EffectView::ResetToBeginning(engine::Node& effect) {
    EachTween(effect, [](engine::Tweener& tween) { tween.ResetToBeginning(); });
}

}  // namespace bunstack
