#pragma once

#include "core/enum_table.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace bunstack {

// The game's scenes: name, value, role, and the name the scene catalog knows
// the scene by. Values from 0 up index SceneManager's scene list; Empty marks
// that no menu scene is open. The lobby is "Lobby" in the catalog, so it is
// not confused with the main scene that stays loaded under every screen.
#define BUNSTACK_SCENE_NAMES(X)                 \
    X(Empty, -1, None, "")                      \
    X(Main, 0, Menu, "Lobby")                   \
    X(Play, 1, Menu, "Play")                    \
    X(MakeComplete, 2, Overlay, "MakeComplete") \
    X(GameOver, 3, Menu, "GameOver")            \
    X(MakeMyBurger, 4, Menu, "MakeMyBurger")    \
    X(Character, 5, Menu, "Character")          \
    X(BurgerDrops, 6, Overlay, "BurgerDrops")

enum class SceneName : std::int32_t { BUNSTACK_SCENE_NAMES(BUNSTACK_ENUM_VALUE) };

BUNSTACK_ENUM_TABLE(SceneName, BUNSTACK_SCENE_NAMES)

// Exactly one menu scene is open at a time; overlays are added beside it.
enum class SceneRole { None, Menu, Overlay };

struct SceneFacts {
    SceneName name;
    SceneRole role;
    std::string_view catalogName;
};

#define BUNSTACK_SCENE_FACTS(name, value, role, catalogName) \
    SceneFacts{SceneName::name, SceneRole::role, catalogName},
inline constexpr std::array SCENE_FACTS{BUNSTACK_SCENE_NAMES(BUNSTACK_SCENE_FACTS)};
#undef BUNSTACK_SCENE_FACTS

// The scenes that exist: Main .. BurgerDrops.
inline constexpr int SCENE_NAME_COUNT = EnumCount<SceneName> - 1;

constexpr int ToInt(SceneName name) {
    return static_cast<int>(name);
}

constexpr const SceneFacts& FactsOf(SceneName name) {
    for (const SceneFacts& facts : SCENE_FACTS) {
        if (facts.name == name) return facts;
    }
    return SCENE_FACTS.front();  // Empty: no scene
}

constexpr bool IsMenuScene(SceneName name) {
    return FactsOf(name).role == SceneRole::Menu;
}

constexpr bool IsOverlayScene(SceneName name) {
    return FactsOf(name).role == SceneRole::Overlay;
}

constexpr std::string_view ToString(SceneName name) {
    return EnumName(name);
}

// The scene's name in the catalog; empty for Empty.
constexpr std::string_view CatalogNameOf(SceneName name) {
    return FactsOf(name).catalogName;
}

// The scene list is indexed by value: Empty first, then 0, 1, 2, ... in order.
static_assert([] {
    for (std::size_t i = 0; i < SCENE_FACTS.size(); ++i) {
        if (ToInt(SCENE_FACTS[i].name) != static_cast<int>(i) - 1) return false;
    }
    return true;
}());

}  // namespace bunstack
