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

void RegisterGameScenes(engine::SceneCatalog& catalog, GameScenes::BootServices addServices) {
    catalog.Register(std::string(GameScenes::BOOT),
                     [addServices = std::move(addServices)](engine::Scene& scene) {
                         GameScenes::BuildBootScene(scene, addServices);
                     });
    catalog.Register(std::string(GameScenes::MAIN), &GameScenes::BuildMainScene);
    // Menu and overlay scenes follow, registered under GameScenes::NameOf.
    catalog.Register(std::string(GameScenes::NameOf(SceneName::Play)), &Scene_Play::BuildScene);
    catalog.Register(std::string(GameScenes::NameOf(SceneName::Main)), [](engine::Scene& scene) {
        Scene_MainLayout::Build(scene, {&MyBurgerListLayout::Build, &PlayShowcaseReplay});
    });
    catalog.Register(std::string(GameScenes::NameOf(SceneName::GameOver)), &Scene_GameOver::BuildScene);
    catalog.Register(std::string(GameScenes::NameOf(SceneName::BurgerDrops)), &Scene_BurgerDrops::BuildScene);
    catalog.Register(std::string(GameScenes::NameOf(SceneName::MakeMyBurger)), &Scene_MakeMyBurger::BuildScene);
    catalog.Register(std::string(GameScenes::NameOf(SceneName::MakeComplete)), &Scene_MakeComplete::BuildScene);
    catalog.Register(std::string(GameScenes::NameOf(SceneName::Character)), &Scene_Character::BuildScene);
}

std::array<std::string, SCENE_NAME_COUNT> GameScenes::SceneList(const engine::SceneCatalog& catalog) {
    std::array<std::string, SCENE_NAME_COUNT> list;
    for (int i = 0; i < SCENE_NAME_COUNT; ++i) {
        const std::string_view name = NameOf(static_cast<SceneName>(i));
        if (catalog.IndexOf(name)) list[static_cast<std::size_t>(i)] = std::string(name);
    }
    return list;
}

}  // namespace bunstack
