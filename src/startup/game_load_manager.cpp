#include "startup/game_load_manager.hpp"

#include "data/user_data.hpp"
#include "engine/log.hpp"
#include "engine/world.hpp"

namespace bunstack {

void GameLoadManager::Start() {
    StartSequence("LoadGame", LoadGame());
}

engine::Sequence GameLoadManager::LoadGame() {
    co_await engine::EndOfFrame();
    if (UserData* user = UserData::instance()) {
        user->Load();
    } else {
        engine::LogWarning("GameLoadManager: no player profile in the boot scene");
    }
    if (!_scene.empty()) GetWorld().LoadScene(_scene, engine::LoadMode::Single);
}

}  // namespace bunstack
