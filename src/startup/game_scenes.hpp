#pragma once

#include "core/scene_name.hpp"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Scene;
class SceneCatalog;
}  // namespace engine

namespace bunstack {

// The scenes of the game as the engine knows them.
class GameScenes {
public:
    // Adds the advertising and game-services singletons under the boot
    // scene's root; the program picks their networks (the desktop stand-ins,
    // or test doubles). Empty: the game runs without them.
    using BootServices = std::function<void(engine::Node& bootRoot)>;

    // Build index 0: the persistent singletons and the boot loader.
    static constexpr std::string_view BOOT = "Boot";
    // Opened by the boot loader in place of the boot scene; never unloaded.
    static constexpr std::string_view MAIN = "Main";

    // SceneManager's sceneList: each scene's name when the catalog has it,
    // else empty, so the flow skips screens the game does not have.
    static std::array<std::string, SCENE_NAME_COUNT> SceneList(const engine::SceneCatalog& catalog);

    static void BuildBootScene(engine::Scene& scene, const BootServices& addServices = {});
    static void BuildMainScene(engine::Scene& scene);
};

// Every scene of the game in build order; index 0 is the boot scene.
void RegisterGameScenes(engine::SceneCatalog& catalog, GameScenes::BootServices addServices = {});

}  // namespace bunstack
