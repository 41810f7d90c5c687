#pragma once

#include <cstdint>
#include <string_view>

namespace bunstack {

// What the current play scene and the showcase are doing; held by GM.mode.
enum class PlayMode : std::int32_t {
    Main = 0,
    Play = 1,
    MakeMyBurger = 2,
    BestBurgerView = 3,
    MyBurgerView = 4,
    Character = 5,
    GameOver = 6,
};

constexpr std::string_view ToString(PlayMode mode) {
    switch (mode) {
        case PlayMode::Main:
            return "Main";
        case PlayMode::Play:
            return "Play";
        case PlayMode::MakeMyBurger:
            return "MakeMyBurger";
        case PlayMode::BestBurgerView:
            return "BestBurgerView";
        case PlayMode::MyBurgerView:
            return "MyBurgerView";
        case PlayMode::Character:
            return "Character";
        case PlayMode::GameOver:
            return "GameOver";
    }
    return "Unknown";
}

}  // namespace bunstack
