#pragma once

#include "app/app_loop.hpp"
#include "app/game_main.hpp"
#include "engine/backend/backend.hpp"
#include "engine/platform.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Prefs;
class Runtime;
}  // namespace engine

namespace bunstack {

class BuildFailureStop;
class PlayDrivers;
struct Options;

// What a device gives a run of the game: where the profile lives, where it
// draws, plays and reads input, what the platform is (with where the assets
// are, which the runtime loads from too).
// The store and the backend are made when the session starts, in that order,
// with the log already set as the build wants it.
struct GameDevice {
    std::function<std::unique_ptr<engine::Prefs>()> openPrefs;
    std::function<engine::Backend()> makeBackend;
    engine::PlatformSettings platform;
};

// One run of the game, as the desktop and the browser both start it: the
// runtime on the device with the scenes registered and the boot scene
// opened, and the run loop with what the options put around the frames
// (the built-in players, the tally, the stop when a scene cannot be built).
// The caller runs the loop: AppLoop::Run, or Frame and Finish from a loop of
// its own.
class GameSession {
public:
    // Throws std::runtime_error when the runtime cannot start (the store or
    // the backend cannot be made, a broken asset index, no scenes registered).
    GameSession(GameDevice device, const Options& options, const SceneRegistration& registerScenes,
                AppLoop::Clock::time_point started);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    engine::Runtime& Runtime() { return *mRuntime; }
    AppLoop& Loop() { return *mLoop; }
    const PlayDrivers& Drivers() const { return *mDrivers; }
    // "cannot build the scene ...: <why>" once a scene could not be built.
    std::optional<std::string> BuildFailure() const;

private:
    // In the order they are made: the hooks go before the loop and the
    // runtime they watch.
    std::unique_ptr<engine::Runtime> mRuntime;
    std::unique_ptr<AppLoop> mLoop;
    std::unique_ptr<BuildFailureStop> mBuildFailure;
    std::unique_ptr<PlayDrivers> mDrivers;
};

}  // namespace bunstack
