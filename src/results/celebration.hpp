#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

#include <vector>

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine

namespace bunstack {

// A record celebrated: each time its node is shown, a stamp slams down with
// the record's word on it and confetti bursts out around it and flutters
// down. The stamp's ring follows the width of its word.
class Celebration : public engine::Component, public Wired {
public:
    // Scene content.
    engine::Ref<engine::Node> _stamp;   // slams with a TweenScale, fades in with a TweenAlpha
    engine::Ref<engine::Sprite> _ring;  // 9-slice, sized round the word
    engine::Ref<engine::Label> _word;
    std::vector<engine::Ref<engine::Node>> _confetti;  // each bursts, its child falls, turns and fades
    engine::Vec2 _ringPadding{44.0f, 24.0f};
    float _ringMinWidth = 0.0f;

    void CheckWiring() const override;

    // The slam and the burst from their beginnings.
    void Play();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update(float dt) override;

private:
    void FitRing();
};

}  // namespace bunstack
