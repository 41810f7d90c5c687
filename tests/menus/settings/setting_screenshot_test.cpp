// Pictures of the settings panel in every language, drawn by the real SDL
// renderer off screen, to look at for clipped captions and overlapping art.

#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_menu.hpp"
#include "sound/sound_manager.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack {
namespace {

using SettingScreenshots = test::ScreenshotTest;

TEST_P(SettingScreenshots, TheSettingsPanelIsDrawn) {
    BootToLobby();
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);

    // Volumes apart, and the skip switch still news, so every part shows.
    UserData::instance()->SetBestScore(3);
    SoundManager::instance()->SetBgmVolume(0.7f);
    SoundManager::instance()->SetEffectVolume(0.35f);
    lobby->OnClick_Menu();
    Frames(1);
    lobby->Menu().OnClick_Setting();
    Frames(2);

    Shoot("settings");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack
