#pragma once

#include "core/enum_table.hpp"
#include "engine/backend/audio_backend.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bunstack {

// The game's sound effects. A value's name is also the stem of its sound file
// (BUTTON_CLICK.wav or BUTTON_CLICK.mp3 in the streaming-assets folder).
#define BUNSTACK_EFFECT_IDS(X) \
    X(BUTTON_CLICK, 0)         \
    X(BOOM, 1)                 \
    X(MATCH_TILE, 2)           \
    X(OK, 3)

enum class EFFECT_ID : std::int32_t { BUNSTACK_EFFECT_IDS(BUNSTACK_ENUM_VALUE) };

BUNSTACK_ENUM_TABLE(EFFECT_ID, BUNSTACK_EFFECT_IDS)

inline constexpr int EFFECT_ID_COUNT = EnumCount<EFFECT_ID>;
static_assert(EnumIndexesFromZero<EFFECT_ID>(), "effect ids index the players' clip tables");

// Every value in ascending order; players and loaders walk them this way.
inline constexpr std::array<EFFECT_ID, EFFECT_ID_COUNT> ALL_EFFECT_IDS = EnumValues<EFFECT_ID>();

// "BUTTON_CLICK", "BOOM", ...; "EFFECT_ID(?)" for a value outside the list.
constexpr std::string_view EffectName(EFFECT_ID id) {
    return EnumName(id, "EFFECT_ID(?)");
}

// Clips indexed by EFFECT_ID. Shared, because a loader fills the slots while
// the players that play them hold the same array.
using EffectClips = std::shared_ptr<std::vector<engine::ClipId>>;

}  // namespace bunstack
