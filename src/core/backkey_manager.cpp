/*
 * Passes each released back key to the callback registered last, so the newest handler answers
 * while older ones wait beneath it. Handlers stay listed until they are removed, and with none
 * listed the key does nothing.
 */
#include "core/backkey_manager.hpp"

#include "engine/input.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"

#include <algorithm>
#include <utility>

namespace bunstack {

void BackkeyManager::Awake() {
    RegisterOrDestroy(*this);
}

void BackkeyManager::Update(float /*dt*/) {
    const engine::Input* input = GetWorld().GetServices().input;
    if (input && input->BackKeyReleased()) OnBackkey();
}

void BackkeyManager::RegisterBackkeyCallback(Callback callback) {
    mCallbacks.push_back(std::move(callback));
}

void BackkeyManager::RemoveBackkeyCallback(const Callback& callback) {
    // Erases one equal entry per call, so a callback registered twice needs two removals; an
    // unlisted one is ignored.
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
