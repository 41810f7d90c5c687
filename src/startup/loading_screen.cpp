#include "startup/loading_screen.hpp"

#include "core/persistent.hpp"
#include "engine/audio.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"

#include <algorithm>

namespace bunstack {

void LoadingScreen::Awake() {
    RequireWiring(*this);
    if (engine::Scene* scene = GetNode().GetScene(); scene && !scene->IsPersistent())
        mBootRoot = engine::Ref<engine::Node>(&scene->Root());
    KeepAcrossScenes(*this);
}

void LoadingScreen::CheckWiring() const {
    WiringCheck(*this).Need(BUNSTACK_WIRED(_panel)).Need(BUNSTACK_WIRED(_barFill)).Done();
}

float LoadingScreen::LoadFraction() const {
    if (mMostPending == 0) return 1.0f;
    return 1.0f - static_cast<float>(mPending) / static_cast<float>(mMostPending);
}

float LoadingScreen::Progress() const {
    return std::min(std::clamp(mElapsed / MIN_SECONDS, 0.0f, 1.0f), LoadFraction());
}

void LoadingScreen::Update(float dt) {
    mElapsed += dt;
    if (const engine::Audio* audio = GetWorld().GetServices().audio) {
        mPending = audio->PendingLoads();
        mMostPending = std::max(mMostPending, mPending);
    }
    _barFill->fillAmount = Progress();

    const bool loaded = !mBootRoot && Progress() >= 1.0f;
    if (!loaded) return;
    mFade += dt;
    _panel->alpha = std::max(0.0f, 1.0f - mFade / FADE_SECONDS);
    if (mFade >= FADE_SECONDS) GetWorld().Destroy(GetNode());
}

}  // namespace bunstack
