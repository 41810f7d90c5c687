#pragma once

#include "core/scene_name.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace bunstack {

// The scene flow. Exactly one menu scene (Main, Play, GameOver, MakeMyBurger,
// Character) is open beside the main scene at a time; the overlay scenes
// (MakeComplete, BurgerDrops) are added and removed by the screens that need
// them. A scene whose entry in sceneList is empty is never loaded.
class SceneManager : public engine::Component, public Singleton<SceneManager> {
public:
    // Scene names indexed by SceneName 0..6; scene content.
    std::array<std::string, SCENE_NAME_COUNT> sceneList;

    // Registers for the engine's unload notice, opens the lobby, signs in.
    void Initialize();
    // Unloads the open menu (also when it is the same one) and loads name.
    void LoadMenu(SceneName name);
    // Records name as the open menu without loading it.
    void SetNowMenu(SceneName name, bool closeBeforeMenu);
    // Adds an overlay scene; the open menu stays as it is.
    void LoadScene(SceneName name);
    void UnloadScene(SceneName name);
    // The engine's notice that a scene went away: nothing to do, but the
    // hook is where the flow would learn of it.
    void SceneUnloaded(const std::string& sceneName);

    SceneName NowMenu() const { return mNowMenu; }
    // The entry for name; empty for Empty and for screens left out.
    const std::string& SceneOf(SceneName name) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    SceneName mNowMenu = SceneName::Empty;
    std::uint64_t mUnloadSubscription = 0;
};

}  // namespace bunstack
