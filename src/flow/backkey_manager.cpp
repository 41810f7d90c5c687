#include "flow/backkey_manager.hpp"

#include "engine/input.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/gameservices/game_services_screens.hpp"

#include <algorithm>
#include <utility>

namespace bunstack {

void BackkeyManager::Awake() {
    RegisterOrDestroy(*this);
}

void BackkeyManager::Update(float /*dt*/) {
    const engine::Input* input = GetWorld().GetServices().input;
    if (input && input->BackKeyReleased() && !CoveredByPlatformScreen()) OnBackkey();
}

// A full-screen advert or a game-services screen lies over the game: the key
// belongs to it, not to the screen underneath.
bool BackkeyManager::CoveredByPlatformScreen() const {
    const engine::World& world = GetWorld();
    if (const auto* ads = world.FindFirst<platform::HouseAdStage>(); ads && ads->IsCovering()) return true;
    const auto* services = world.FindFirst<platform::GameServicesScreens>();
    return services && services->IsShowing();
}

void BackkeyManager::RegisterBackkeyCallback(Callback callback) {
    mCallbacks.push_back(std::move(callback));
}

void BackkeyManager::RemoveBackkeyCallback(const Callback& callback) {
    const auto it = std::find(mCallbacks.begin(), mCallbacks.end(), callback);
    if (it != mCallbacks.end()) mCallbacks.erase(it);
}

bool BackkeyManager::Contains(const Callback& callback) const {
    return std::find(mCallbacks.begin(), mCallbacks.end(), callback) != mCallbacks.end();
}

void BackkeyManager::OnBackkey() {
    if (mCallbacks.empty()) return;
    // A copy: the handler usually takes itself off the stack.
    const Callback top = mCallbacks.back();
    top();
}

}  // namespace bunstack
