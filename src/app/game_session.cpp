/*
 * Assembles one run of the game from a device and the options. The constructor opens the store,
 * then makes the backend, and moves both into a runtime; the scenes are registered and scene 0
 * loaded before the loop and its hooks are built around that runtime. The caller then drives the
 * loop and can ask afterwards whether a scene failed to build.
 */
#include "app/game_session.hpp"

#include "app/build_failure_stop.hpp"
#include "app/command_line.hpp"
#include "app/play_drivers.hpp"
#include "core/instance_registry.hpp"
#include "engine/localization_language.hpp"
#include "engine/log.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "menus/language_manager.hpp"

#include <stdexcept>

namespace bunstack {

namespace {

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

GameSession::GameSession(GameDevice device, const Options& options, const SceneRegistration& registerScenes,
                         AppLoop::Clock::time_point started) {
    engine::SetLogEnabled(kDevelopmentBuild);
    InstanceRegistry::ResetAll();  // nothing may point into the world of an earlier run

    device.platform.developmentBuild = kDevelopmentBuild;
    device.platform.recordLinksOnly = options.headless;  // a run nobody watches opens no link
    engine::RuntimeSetup setup;
    setup.prefs = device.openPrefs();
    // The same seed goes to the runtime's random source and to the play drivers, so one --seed
    // value fixes both; without it the system clock supplies one.
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    setup.random = engine::MakeSeededRandom(seed);
    // Copied before the next statement moves the platform settings away.
    setup.assetsDir = device.platform.assetsDir;
    setup.platform = std::make_unique<engine::Platform>(std::move(device.platform));
    std::optional<engine::Language> runLanguage;
    if (options.language) runLanguage = engine::LanguageFromName(*options.language);
    setup.language = runLanguage;
    // --lang applies to this run only: the stored choice stays as it was.
    LanguageManager::SetRunOverride(runLanguage);
    setup.backend = device.makeBackend();

    mRuntime = std::make_unique<engine::Runtime>(std::move(setup));
    registerScenes(mRuntime->GetWorld().Catalog(), options);
    // Scene 0 exists only if something was registered, so an empty catalog is refused before the
    // load.
    if (mRuntime->GetWorld().Catalog().Count() == 0) throw std::runtime_error("no scenes registered");
    mRuntime->GetWorld().LoadScene(0);

    mLoop = std::make_unique<AppLoop>(*mRuntime, options, started);
    mBuildFailure = std::make_unique<BuildFailureStop>(mRuntime->GetWorld());
    // The loop is handed a reference; the session keeps ownership.
    mLoop->AddHook(*mBuildFailure);
    mDrivers = std::make_unique<PlayDrivers>(*mRuntime, options, seed, started);
    mDrivers->Attach(*mLoop);
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
GameSession::~GameSession() = default;

std::optional<std::string> GameSession::BuildFailure() const {
    return mBuildFailure->Message();
}

}  // namespace bunstack
