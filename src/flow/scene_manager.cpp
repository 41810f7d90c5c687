/*
 * Moves between menus by queuing additive loads and unloads on the world, with mNowMenu recording
 * the current menu. Names are resolved through SceneOf, and an empty result turns a load or unload
 * into a no-op. Start subscribes to unload notices and opens Main; OnDestroy drops the
 * subscription.
 */
#include "flow/scene_manager.hpp"

#include "engine/world.hpp"
#include "flow/boot_guard.hpp"
#include "services/game_center.hpp"

namespace bunstack {

namespace {

// SceneOf returns this by reference, so it has to outlive the call.
const std::string kNoScene;

}  // namespace

void SceneManager::Awake() {
    BootGuard::Check(*this);
    RegisterOrDestroy(*this);
}

void SceneManager::Start() {
    Initialize();
}

void SceneManager::OnDestroy() {
    if (mUnloadSubscription != 0) GetWorld().RemoveSceneUnloaded(mUnloadSubscription);
    mUnloadSubscription = 0;
}

void SceneManager::Initialize() {
    // World's ids start at 1, so 0 means not subscribed and a repeated Initialize keeps the one
    // subscription.
    if (mUnloadSubscription == 0) {
        mUnloadSubscription = GetWorld().OnSceneUnloaded(
            [self = engine::Ref<SceneManager>(this)](const std::string& sceneName) {
                if (SceneManager* manager = self.Get()) manager->SceneUnloaded(sceneName);
            });
    }
    LoadMenu(SceneName::Main);
    if (GameCenter* services = GameCenter::instance()) services->Login();
}

const std::string& SceneManager::SceneOf(SceneName name) const {
    const int index = ToInt(name);
    if (index < 0 || index >= SCENE_NAME_COUNT) return kNoScene;
    return sceneList[static_cast<std::size_t>(index)];
}

void SceneManager::LoadMenu(SceneName name) {
    const std::string& scene = SceneOf(name);
    // Returning before the unload keeps the open menu when the new one has no scene.
    if (scene.empty()) return;
    // Asked for during a frame, the unload happens at its end and the load at the next one's
    // start, so reopening the same menu never overlaps.
    if (mNowMenu != SceneName::Empty) UnloadScene(mNowMenu);
    GetWorld().LoadScene(scene, engine::LoadMode::Additive);
    mNowMenu = name;
}

void SceneManager::SetNowMenu(SceneName name, bool closeBeforeMenu) {
    if (closeBeforeMenu) UnloadScene(mNowMenu);
    mNowMenu = name;
}

void SceneManager::LoadScene(SceneName name) {
    const std::string& scene = SceneOf(name);
    if (!scene.empty()) GetWorld().LoadScene(scene, engine::LoadMode::Additive);
}

void SceneManager::UnloadScene(SceneName name) {
    const std::string& scene = SceneOf(name);
    if (!scene.empty()) GetWorld().UnloadScene(scene);
}

void SceneManager::SceneUnloaded(const std::string& /*sceneName*/) {}

}  // namespace bunstack
