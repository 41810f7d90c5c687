/*
 * Assembles a runtime from a windowless SDL backend, in-memory prefs, scripted randomness and a
 * data folder under the test's own, then registers the game's scenes. It loads none of them: the
 * caller loads a scene and steps the frames.
 */
#include "support/sdl_game_runtime.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/world.hpp"
#include "startup/game_scenes.hpp"
#include "support/harness.hpp"
#include "support/temp_dir.hpp"

#include <string>

namespace bunstack::test {

std::unique_ptr<engine::Runtime> MakeHeadlessSdlGame(engine::Language language,
                                                     GameScenes::BootServices addServices) {
    const std::filesystem::path assets = Harness::DefaultAssetsDir();
    engine::SdlOptions sdl;
    sdl.headless = true;
    sdl.windowWidth = 720;
    sdl.windowHeight = 1280;
    sdl.vsync = false;
    sdl.fontPath = assets / "fonts" / "glyph_atlas.hex";

    engine::PlatformSettings platform;
    platform.assetsDir = assets;
    // Each call empties the test's whole folder, so a second game in one test finds no files of
    // the first.
    platform.dataDir = FreshTempDir() / "data";
    platform.recordLinksOnly = true;
    platform.systemLanguage = std::string(engine::LanguageName(language));

    engine::RuntimeSetup setup;
    setup.backend = engine::MakeSdlBackend(sdl);
    setup.prefs = engine::MakeMemoryPrefs();
    setup.random = std::make_unique<engine::ScriptedRandom>();
    setup.platform = std::make_unique<engine::Platform>(platform);
    setup.assetsDir = assets;
    setup.language = language;
    auto runtime = std::make_unique<engine::Runtime>(std::move(setup));
    // The catalogue belongs to the runtime's world, so this has to wait until the runtime exists.
    RegisterGameScenes(runtime->GetWorld().Catalog(), std::move(addServices));
    return runtime;
}

}  // namespace bunstack::test
