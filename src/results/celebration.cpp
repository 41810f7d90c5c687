/*
 * Replays a stamp and confetti animation each time the component is enabled. Play fits the ring to
 * its word, then restarts the tweens found on the stamp, on each confetti node and on that node's
 * children. Update repeats only the ring fitting, so the ring follows the word without disturbing
 * the motion.
 */
#include "results/celebration.hpp"

#include "engine/node.hpp"
#include "engine/tween/tween_alpha.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/tween/tween_rotation.hpp"
#include "engine/tween/tween_scale.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"

#include <algorithm>

namespace bunstack {

namespace {

// A node without this kind of tween is passed over, so a piece may carry only some of them.
template <typename Tween>
void RestartOn(engine::Node& node) {
    if (auto* tween = node.GetComponent<Tween>()) tween->Restart();
}

}  // namespace

void Celebration::Awake() {
    RequireWiring(*this);
}

void Celebration::CheckWiring() const {
    WiringCheck(*this)
        .Need(BUNSTACK_WIRED(_stamp))
        .Need(BUNSTACK_WIRED(_ring))
        .Need(BUNSTACK_WIRED(_word))
        .Need(BUNSTACK_WIRED(_confetti))
        .Done();
}

void Celebration::OnEnable() {
    Play();
}

// The word may change while shown (a change of language).
void Celebration::Update(float) {
    FitRing();
}

void Celebration::FitRing() {
    const engine::Vec2 word = _word->NaturalSize();
    // A word 100 wide with a padding of 44 gives a ring 188 wide, unless _ringMinWidth is larger.
    _ring->SetSize({std::max(_ringMinWidth, word.x + 2.0f * _ringPadding.x), word.y + 2.0f * _ringPadding.y});
}

void Celebration::Play() {
    FitRing();
    engine::Node& stamp = *_stamp;
    RestartOn<engine::TweenScale>(stamp);
    RestartOn<engine::TweenAlpha>(stamp);
    for (const engine::Ref<engine::Node>& piece : _confetti) {
        engine::Node* burst = piece.Get();
        if (!burst) continue;
        RestartOn<engine::TweenPosition>(*burst);
        // The node carries the burst and its children the fall, so the two movements add up.
        for (const auto& child : burst->Children()) {
            RestartOn<engine::TweenPosition>(*child);
            RestartOn<engine::TweenRotation>(*child);
            RestartOn<engine::TweenAlpha>(*child);
        }
    }
}

}  // namespace bunstack
