/*
 * Takes the program from its arguments to an exit status. GameMain parses the command line,
 * answers help and version itself, and otherwise calls Run inside a try block. Run settles the
 * data folder, the profile lock, the assets and the screenshot folder in that order, and any
 * failure there returns before a session is built. It then describes the device, builds the
 * session on it and runs the loop.
 */
#include "app/game_main.hpp"

#include "app/app_loop.hpp"
#include "app/app_paths.hpp"
#include "app/command_line.hpp"
#include "app/game_session.hpp"
#include "app/profile_lock.hpp"
#include "core/version.hpp"
#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/backend/sdl/sdl_message_box.hpp"
#include "engine/prefs.hpp"
#include "engine/xdg_link_opener.hpp"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <filesystem>

namespace bunstack {

namespace {

namespace fs = std::filesystem;

// Returns the status as well as printing, so a caller can report and leave in one statement.
int Fail(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return 1;
}

int Run(const Options& options, const char* argv0, const SceneRegistration& registerScenes,
        const EnvLookup& env, AppLoop::Clock::time_point started) {
    fs::path dataDir = options.dataDir;
    // The environment is consulted for a default folder only when the options name none.
    if (dataDir.empty()) {
        PathResult fallback = DefaultDataDir(env);
        if (auto* error = std::get_if<std::string>(&fallback)) return Fail(*error);
        dataDir = std::get<fs::path>(fallback);
    }
    // The folder is prepared before the lock is taken in it.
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

    // Checked before the session starts, so an unusable folder ends the run at once rather than at
    // the first screenshot.
    if (!options.screenshotDir.empty()) {
        std::error_code ec;
        fs::create_directories(options.screenshotDir, ec);
        // The return value of create_directories is no test of success, since it is false for a
        // folder that already exists; the error code and a look at the path decide instead.
        if (ec || !fs::is_directory(options.screenshotDir))
            return Fail(fmt::format("bunstack: cannot create the screenshot folder {}",
                                    options.screenshotDir.string()));
    }

    GameDevice device;
    // Both factories capture locals of this function by reference. That holds because
    // GameSession's constructor calls them before it returns, while those locals are still alive.
    device.openPrefs = [&dataDir] { return engine::OpenSqlitePrefs(dataDir / "prefs.sqlite3"); };
    device.makeBackend = [&options, &assets] {
        engine::SdlOptions sdl;
        sdl.headless = options.headless;
        sdl.paintEveryFrame = options.paintEveryFrame;
        sdl.windowWidth = options.windowWidth;
        sdl.windowHeight = options.windowHeight;
        sdl.fullscreen = options.fullscreen;
        sdl.title = "Bunstack";
        sdl.fontPath = FontPath(assets);
        sdl.vsync = !options.headless;
        return engine::MakeSdlBackend(sdl);
    };
    device.platform.assetsDir = assets;
    device.platform.dataDir = dataDir;
    device.platform.linkOpener = std::make_shared<engine::XdgLinkOpener>();

    GameSession session(std::move(device), options, registerScenes, started);
    const int status = session.Loop().Run();
    // A scene that could not be built is known only through the session, so it is asked after the
    // loop has ended; a failure replaces the loop's own status with 1.
    if (auto failure = session.BuildFailure()) return Fail("bunstack: " + *failure);
    return status;
}

}  // namespace

int GameMain(int argc, const char* const* argv, const SceneRegistration& registerScenes,
             const EnvLookup& env) {
    // Read before anything else, so times measured from it include parsing and start-up.
    const auto started = AppLoop::Clock::now();
    ParseResult parsed = ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<CommandLineError>(&parsed)) {
        std::fprintf(stderr, "%s\n", error->message.c_str());
        return 2;
    }
    // Refers into `parsed`, which has to outlive the call to Run.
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
        // An argc of 0 is allowed by the language, so argv[0] is read only when there is one.
        // Exceptions from start-up or the loop, such as the session's "no scenes registered", end
        // as one line and status 1.
        return Run(options, argc > 0 ? argv[0] : nullptr, registerScenes, env, started);
    } catch (const std::exception& e) {
        return Fail(fmt::format("bunstack: {}", e.what()));
    }
}

}  // namespace bunstack
