#pragma once

#include "engine/localization_language.hpp"
#include "engine/runtime.hpp"
#include "startup/game_scenes.hpp"

#include <memory>

namespace bunstack::test {

// The whole game on the real SDL renderer, off screen, with a memory store
// and scripted randomness: for tests that look at what is drawn (screenshots
// of a screen). A first run starts in `language`. addServices puts the
// advert network and game services on the boot scene (none by default).
std::unique_ptr<engine::Runtime> MakeHeadlessSdlGame(engine::Language language,
                                                     GameScenes::BootServices addServices = {});

}  // namespace bunstack::test
