// The boot scene: the singletons that survive every scene load, the boot
// loader, and the loading screen (LoadingScreenLayout).

#include "data/hard_data.hpp"
#include "data/user_data_component.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/scene.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "menus/language_manager.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "services/deployment_config.hpp"
#include "sound/sound_manager_object.hpp"
#include "startup/game_load_manager.hpp"
#include "startup/game_scenes.hpp"
#include "startup/loading_screen_layout.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

// The profile's guard key, once the deployment settings have shown they hold
// everything the game reads of them: a damaged file ends the boot here.
std::vector<std::uint8_t> GuardKey(const engine::World& world) {
    const platform::DeploymentSettings settings = DeploymentConfig::Load(world.GetServices().GetPlatform());
    std::vector<std::uint8_t> key = settings.GetBytes(UserDataComponent::GUARD_KEY_POINTER);
    DeploymentConfig::CheckEnciphered(settings);
    return key;
}

}  // namespace

void GameScenes::BuildBootScene(engine::Scene& scene, const BootServices& addServices) {
    engine::World* world = scene.GetWorld();
    if (!world) throw std::logic_error("boot scene built outside a world");
    engine::Node& root = scene.Root();

    root.AddChild("HardData").AddComponent<HardData>();
    root.AddChild("UserData").AddComponent<UserDataComponent>(GuardKey(*world));
    SoundManagerObject::Add(root);
    if (addServices) addServices(root);  // AdsManager, GameCenter
    root.AddChild("LanguageManager").AddComponent<LanguageManager>();
    root.AddChild("GameLoadManager").AddComponent<GameLoadManager>()._scene = std::string(MAIN);
    LoadingScreenLayout::Build(root);
}

}  // namespace bunstack
