#pragma once

#include "app/app_paths.hpp"

#include <functional>

namespace engine {
class SceneCatalog;
}

namespace bunstack {

struct Options;

using SceneRegistration = std::function<void(engine::SceneCatalog&, const Options&)>;

// The whole program: reads the command line, checks the folders, opens the
// window and the store, registers the scenes, opens scene 0 and runs.
// Returns the exit status: 0, 1 when start-up fails, 2 for a bad command line.
// The environment is read through `env` (XDG_DATA_HOME, HOME, BUNSTACK_ASSETS).
int GameMain(int argc, const char* const* argv, const SceneRegistration& registerScenes,
             const EnvLookup& env = ProcessEnvironment());

}  // namespace bunstack
