#pragma once

namespace engine {
class SceneCatalog;
}

namespace bunstack {

// The scenes the executable runs, in build order; index 0 is the boot scene.
// This is where the program chooses what the boot scene's services are.
void RegisterScenes(engine::SceneCatalog& catalog);

}  // namespace bunstack
