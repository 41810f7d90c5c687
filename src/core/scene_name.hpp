#pragma once

#include <cstdint>
#include <string_view>

namespace bunstack {

// The game's scenes. Values from 0 up index SceneManager's scene list; Empty
// marks that no menu scene is open.
enum class SceneName : std::int32_t {
    Empty = -1,
    Main = 0,
    Play = 1,
    MakeComplete = 2,
    GameOver = 3,
    MakeMyBurger = 4,
    Character = 5,
    BurgerDrops = 6,
};

inline constexpr int SCENE_NAME_COUNT = 7;  // Main .. BurgerDrops

constexpr int ToInt(SceneName name) {
    return static_cast<int>(name);
}

constexpr bool IsMenuScene(SceneName name) {
    return name == SceneName::Main || name == SceneName::Play || name == SceneName::GameOver ||
           name == SceneName::MakeMyBurger || name == SceneName::Character;
}

constexpr bool IsOverlayScene(SceneName name) {
    return name == SceneName::MakeComplete || name == SceneName::BurgerDrops;
}

constexpr std::string_view ToString(SceneName name) {
    switch (name) {
        case SceneName::Empty:
            return "Empty";
        case SceneName::Main:
            return "Main";
        case SceneName::Play:
            return "Play";
        case SceneName::MakeComplete:
            return "MakeComplete";
        case SceneName::GameOver:
            return "GameOver";
        case SceneName::MakeMyBurger:
            return "MakeMyBurger";
        case SceneName::Character:
            return "Character";
        case SceneName::BurgerDrops:
            return "BurgerDrops";
    }
    return "Unknown";
}

}  // namespace bunstack
