#include "app/scene_registry.hpp"

#include "core/game_scenes.hpp"

namespace bunstack {

void RegisterScenes(engine::SceneCatalog& catalog) {
    RegisterGameScenes(catalog);
}

}  // namespace bunstack
