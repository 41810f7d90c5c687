#pragma once

#include "core/enum_table.hpp"

#include <cstdint>
#include <string_view>

namespace bunstack {

// What the current play scene and the showcase are doing; held by GM.mode.
#define BUNSTACK_PLAY_MODES(X) \
    X(Main, 0)                 \
    X(Play, 1)                 \
    X(MakeMyBurger, 2)         \
    X(BestBurgerView, 3)       \
    X(MyBurgerView, 4)         \
    X(Character, 5)            \
    X(GameOver, 6)

enum class PlayMode : std::int32_t { BUNSTACK_PLAY_MODES(BUNSTACK_ENUM_VALUE) };

BUNSTACK_ENUM_TABLE(PlayMode, BUNSTACK_PLAY_MODES)

constexpr std::string_view ToString(PlayMode mode) {
    return EnumName(mode);
}

}  // namespace bunstack
