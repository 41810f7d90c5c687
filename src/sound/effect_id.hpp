#pragma once

#include "engine/backend/audio_backend.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bunstack {

// The game's sound effects. A value's name is also the stem of its sound file
// (BUTTON_CLICK.wav or BUTTON_CLICK.mp3 in the streaming-assets folder).
enum class EFFECT_ID : std::int32_t {
    BUTTON_CLICK = 0,
    BOOM = 1,
    MATCH_TILE = 2,
    OK = 3,
};

inline constexpr int EFFECT_ID_COUNT = 4;

// Every value in ascending order; players and loaders walk them this way.
inline constexpr std::array<EFFECT_ID, EFFECT_ID_COUNT> ALL_EFFECT_IDS = {
    EFFECT_ID::BUTTON_CLICK, EFFECT_ID::BOOM, EFFECT_ID::MATCH_TILE, EFFECT_ID::OK};

// "BUTTON_CLICK", "BOOM", ...; "EFFECT_ID(?)" for a value outside the list.
std::string_view EffectName(EFFECT_ID id);

// Clips indexed by EFFECT_ID. Shared, because a loader fills the slots while
// the players that play them hold the same array.
using EffectClips = std::shared_ptr<std::vector<engine::ClipId>>;

}  // namespace bunstack
