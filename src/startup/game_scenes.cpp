#include "startup/game_scenes.hpp"

#include "characters/scene_burger_drops.hpp"
#include "characters/scene_character.hpp"
#include "custom/my_burger_list_layout.hpp"
#include "custom/scene_make_my_burger.hpp"
#include "engine/scene.hpp"
#include "menus/scene_main_layout.hpp"
#include "play/scene_play.hpp"
#include "results/scene_game_over.hpp"
#include "results/scene_make_complete.hpp"
#include "results/showcase_replay.hpp"

#include <string>
#include <utility>

namespace bunstack {

namespace {

void BuildLobby(engine::Scene& scene) {
    Scene_MainLayout::Build(scene, {&MyBurgerListLayout::Build, &PlayShowcaseReplay});
}

struct Screen {
    SceneName name;
    void (*build)(engine::Scene&);
};

// Every menu and overlay scene once, in build order after Boot and Main.
constexpr std::array<Screen, SCENE_NAME_COUNT> kScreens{{
    {SceneName::Play, &Scene_Play::BuildScene},
    {SceneName::Main, &BuildLobby},
    {SceneName::GameOver, &Scene_GameOver::BuildScene},
    {SceneName::BurgerDrops, &Scene_BurgerDrops::BuildScene},
    {SceneName::MakeMyBurger, &Scene_MakeMyBurger::BuildScene},
    {SceneName::MakeComplete, &Scene_MakeComplete::BuildScene},
    {SceneName::Character, &Scene_Character::BuildScene},
}};

static_assert(
    [] {
        for (const SceneFacts& facts : SCENE_FACTS) {
            int listed = 0;
            for (const Screen& screen : kScreens) listed += screen.name == facts.name ? 1 : 0;
            if (listed != (facts.name == SceneName::Empty ? 0 : 1)) return false;
        }
        return true;
    }(),
    "every scene has exactly one builder");

}  // namespace

void RegisterGameScenes(engine::SceneCatalog& catalog, GameScenes::BootServices addServices) {
    catalog.Register(std::string(GameScenes::BOOT),
                     [addServices = std::move(addServices)](engine::Scene& scene) {
                         GameScenes::BuildBootScene(scene, addServices);
                     });
    catalog.Register(std::string(GameScenes::MAIN), &GameScenes::BuildMainScene);
    for (const Screen& screen : kScreens)
        catalog.Register(std::string(CatalogNameOf(screen.name)), screen.build);
}

std::array<std::string, SCENE_NAME_COUNT> GameScenes::SceneList(const engine::SceneCatalog& catalog) {
    std::array<std::string, SCENE_NAME_COUNT> list;
    for (int i = 0; i < SCENE_NAME_COUNT; ++i) {
        const std::string_view name = CatalogNameOf(static_cast<SceneName>(i));
        if (catalog.IndexOf(name)) list[static_cast<std::size_t>(i)] = std::string(name);
    }
    return list;
}

}  // namespace bunstack
