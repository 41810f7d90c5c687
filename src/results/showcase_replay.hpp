#pragma once

#include "core/play_mode.hpp"
#include "data/save_data.hpp"

namespace engine {
class Component;
}

namespace bunstack {

// Replays a kept burger in the showcase overlay. Sets GM.mode to mode
// (BestBurgerView or MyBurgerView), loads the showcase scene, then from a
// sequence owned by caller waits one frame and polls every
// SHOWCASE_REPLAY_POLL seconds until the showcase is there and plays it.
// The burger is copied; the caller may change or drop it at once.
void StartShowcaseReplay(engine::Component& caller, PlayMode mode, const ReplayBurger& burger);

// One attempt: hands burger to the loaded showcase as a replay in the
// current GM.mode. False while the showcase is not there yet.
bool PlayShowcaseReplay(const ReplayBurger& burger);

inline constexpr float SHOWCASE_REPLAY_POLL = 0.02f;

}  // namespace bunstack
