#pragma once

#include <functional>
#include <memory>

namespace engine {
class SceneCatalog;
}
namespace platform {
class GameServicesRecords;
}

namespace bunstack {

struct Options;

// The scenes the executable runs, in build order; index 0 is the boot scene.
// This is where the program chooses what the boot scene's services are: the
// desktop advert network and game services the command line asked for.
void RegisterScenes(engine::SceneCatalog& catalog, const Options& options);

// The same, with the game services keeping their records where `openRecords`
// opens them (the browser's storage) rather than in their file.
using RecordsOpener = std::function<std::unique_ptr<platform::GameServicesRecords>()>;
void RegisterScenesWithRecords(engine::SceneCatalog& catalog, const Options& options,
                               RecordsOpener openRecords);

}  // namespace bunstack
