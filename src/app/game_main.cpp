#include "app/game_main.hpp"

#include "menus/language_manager.hpp"

#include "app/app_loop.hpp"
#include "app/app_paths.hpp"
#include "app/build_failure_stop.hpp"
#include "app/command_line.hpp"
#include "app/play_drivers.hpp"
#include "app/profile_lock.hpp"
#include "core/instance_registry.hpp"
#include "core/version.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/backend/sdl/sdl_message_box.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/runtime.hpp"
#include "engine/world.hpp"
#include "engine/xdg_link_opener.hpp"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>

namespace bunstack {

namespace {

namespace fs = std::filesystem;

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

int Fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int Run(const Options& options, const char* argv0, const SceneRegistration& registerScenes,
        const EnvLookup& env, GameTally::Clock::time_point started) {
    fs::path dataDir = options.dataDir;
    if (dataDir.empty()) {
        PathResult fallback = DefaultDataDir(env);
        if (auto* error = std::get_if<std::string>(&fallback)) return Fail(*error);
        dataDir = std::get<fs::path>(fallback);
    }
    if (auto prepared = PrepareDataDir(dataDir); std::holds_alternative<std::string>(prepared))
        return Fail(std::get<std::string>(prepared));
    // Held until the store has closed: declared before everything that writes to the folder.
    auto lock = ProfileLock::Acquire(dataDir);
    if (auto* refusal = std::get_if<std::string>(&lock)) {
        // Someone who double-clicked the icon sees why nothing opened.
        if (!options.headless) engine::ShowSdlErrorBox("Bunstack", *refusal);
        return Fail(*refusal);
    }

    const fs::path assets = AssetsDir(ExecutablePath(argv0), env);
    if (auto checked = CheckAssets(assets); std::holds_alternative<std::string>(checked))
        return Fail(std::get<std::string>(checked));

    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.screenshotDir, ec);
        if (ec || !fs::is_directory(options.screenshotDir))
            return Fail(fmt::format("bunstack: cannot create the screenshot folder {}",
                                    options.screenshotDir.string()));
    }

    engine::SetLogEnabled(kDevelopmentBuild);
    InstanceRegistry::ResetAll();  // nothing may point into the world of an earlier run

    engine::SdlOptions sdl;
    sdl.headless = options.headless;
    sdl.paintEveryFrame = options.paintEveryFrame;
    sdl.windowWidth = options.windowWidth;
    sdl.windowHeight = options.windowHeight;
    sdl.fullscreen = options.fullscreen;
    sdl.title = "Bunstack";
    sdl.fontPath = FontPath(assets);
    sdl.vsync = !options.headless;

    engine::PlatformSettings platform;
    platform.assetsDir = assets;
    platform.streamingAssetsDir = assets / "streaming";
    platform.dataDir = dataDir;
    platform.developmentBuild = kDevelopmentBuild;
    platform.linkOpener = std::make_shared<engine::XdgLinkOpener>();
    platform.recordLinksOnly = options.headless;

    engine::RuntimeSetup setup;
    setup.prefs = engine::OpenSqlitePrefs(dataDir / "prefs.sqlite3");
    const std::uint64_t seed = options.seed.value_or(ClockSeed());
    setup.random = engine::MakeSeededRandom(seed);
    setup.platform = std::make_unique<engine::Platform>(platform);
    setup.assetsDir = assets;
    std::optional<engine::Language> runLanguage;
    if (options.language) runLanguage = engine::LanguageFromName(*options.language);
    setup.language = runLanguage;
    // --lang applies to this run only: the stored choice stays as it was.
    LanguageManager::SetRunOverride(runLanguage);
    setup.backend = engine::MakeSdlBackend(sdl);

    engine::Runtime runtime(std::move(setup));
    registerScenes(runtime.GetWorld().Catalog(), options);
    if (runtime.GetWorld().Catalog().Count() == 0) return Fail("bunstack: no scenes registered");
    runtime.GetWorld().LoadScene(0);

    AppLoop loop(runtime, options, started);
    BuildFailureStop buildFailure(runtime.GetWorld());
    loop.AddHook(buildFailure);
    PlayDrivers drivers(runtime, options, seed, started);
    drivers.Attach(loop);
    const int status = loop.Run();
    if (auto failure = buildFailure.Message()) return Fail("bunstack: " + *failure);
    return status;
}

}  // namespace

int GameMain(int argc, const char* const* argv, const SceneRegistration& registerScenes,
             const EnvLookup& env) {
    const auto started = GameTally::Clock::now();
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }
    const Options& options = std::get<Options>(parsed);
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("bunstack %s\n", GameVersion());
        return 0;
    }
    try {
        return Run(options, argc > 0 ? argv[0] : nullptr, registerScenes, env, started);
    } catch (const std::exception& e) {
        return Fail(fmt::format("bunstack: {}", e.what()));
    }
}

}  // namespace bunstack
