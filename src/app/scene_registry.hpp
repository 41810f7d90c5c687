#pragma once

namespace engine {
class SceneCatalog;
}

namespace bunstack {

struct Options;

// The scenes the executable runs, in build order; index 0 is the boot scene.
// This is where the program chooses what the boot scene's services are: the
// desktop advert network and game services the command line asked for.
void RegisterScenes(engine::SceneCatalog& catalog, const Options& options);

}  // namespace bunstack
