#pragma once

#include "core/wiring.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

#include <cstddef>

namespace engine {
class Node;
class Panel;
class Sprite;
}  // namespace engine

namespace bunstack {

// The title and loading bar of the boot scene. It outlives the boot scene so
// the lobby appears behind it only once the sounds have loaded: the bar
// follows the queued sound loads (and at least MIN_SECONDS), then the screen
// fades out and removes itself. Until then it takes every tap.
class LoadingScreen : public engine::Component, public Wired {
public:
    static constexpr float MIN_SECONDS = 0.6f;
    static constexpr float FADE_SECONDS = 0.3f;

    engine::Ref<engine::Panel> _panel;
    engine::Ref<engine::Sprite> _barFill;

    // What the bar shows, 0..1.
    float Progress() const;
    bool IsFading() const { return mFade > 0.0f; }

    void CheckWiring() const override;

protected:
    void Awake() override;
    void Update(float dt) override;

private:
    float LoadFraction() const;

    engine::Ref<engine::Node> mBootRoot;  // null once the boot scene is gone
    std::size_t mMostPending = 0;
    std::size_t mPending = 0;
    float mElapsed = 0.0f;
    float mFade = 0.0f;
};

}  // namespace bunstack
