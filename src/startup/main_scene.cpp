// The main scene: opened once by the boot loader and never unloaded. It holds
// the scene flow, the game state, the back-key dispatcher, the camera the
// screens hang under, and the two dialogs every screen relies on.

#include "characters/character_animation_helper.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/world.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_exit_layout.hpp"
#include "menus/ui_popup_layout.hpp"
#include "play/common_camera.hpp"
#include "sound/sound_manager.hpp"
#include "startup/game_scenes.hpp"

#include <stdexcept>
#include <string>

namespace bunstack {

namespace {

constexpr std::string_view kStackAtlas = "stack";
constexpr engine::Color kDisabled{0.55f, 0.5f, 0.45f, 1.0f};

void SetUpGameState(GM& gm) {
    gm._hamburgerStack = std::string(kStackAtlas);
    for (int id = 0; id < UserData::CHARACTER_MAX; ++id)
        gm._characterAtlas.push_back(CharacterAnimationHelper::AtlasName(id));
    gm._disableColor = kDisabled;
    gm._bgm = std::string(SoundManager::MUSIC_FILE);
}

}  // namespace

void GameScenes::BuildMainScene(engine::Scene& scene) {
    engine::World* world = scene.GetWorld();
    if (!world) throw std::logic_error("main scene built outside a world");
    engine::Node& root = scene.Root();

    root.AddChild("SceneManager").AddComponent<SceneManager>().sceneList = SceneList(world->Catalog());
    SetUpGameState(root.AddChild("GM").AddComponent<GM>());
    root.AddChild("BackkeyManager").AddComponent<BackkeyManager>();
    // The camera shakes; the play scene's view follows it (ShakeView).
    root.AddChild("Camera").AddComponent<CommonCamera>();

    engine::Node& dialogs = root.AddChild("Dialogs");
    dialogs.AddComponent<engine::UiRoot>();
    UI_PopupLayout::Build(dialogs);
    UI_ExitLayout::Build(dialogs);
}

}  // namespace bunstack
