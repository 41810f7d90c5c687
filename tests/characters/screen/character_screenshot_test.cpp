// Pictures of the character screen in every language, drawn by the real SDL
// renderer off screen: an owned and a locked character, the summon question,
// the portal show under way, the new friend and the result message. A look at them catches what the
// null backend cannot: overlapping art, clipped captions, missing glyphs.

#include "characters/scene_character.hpp"
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/world.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_popup.hpp"
#include "support/harness.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack::character_test {
namespace {

constexpr int kTypedOutFrames = 150;

using CharacterScreenshots = test::ScreenshotTest;

TEST_P(CharacterScreenshots, TheRosterAndTheSummonShowAreDrawn) {
    BootToLobby();
    // A player with a few friends and enough coins for a summon, never
    // having played the one just selected, so its badge shows.
    UserData& user = *UserData::instance();
    user.SetChUnlock(1);
    user.SetChUnlock(2);
    user.SetNowCharacter(2);
    user.SetCoin(HardData::gotchaCoin() * 2 + 50);
    SceneManager::instance()->LoadMenu(SceneName::Character);
    Frames(30);
    Scene_Character* roster = Scene_Character::instance();
    ASSERT_NE(roster, nullptr);
    Shoot("character_owned");

    roster->OnClick_Right();
    Frames(30);
    Shoot("character_locked");

    roster->OnClick_Portal();
    Frames(kTypedOutFrames);
    Shoot("character_summon_question");

    UI_Popup::instance()->OnClick_OpenWithOkButton();
    Seconds(2.0f);
    Shoot("character_summon_show");

    Seconds(4.0f);  // the flash has gone, the new friend pops up
    Shoot("character_summon_reveal");

    Seconds(1.2f);
    ASSERT_FALSE(roster->IsNowSummon());
    Frames(kTypedOutFrames);
    Shoot("character_summon_result");
}

INSTANTIATE_TEST_SUITE_P(Languages, CharacterScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::character_test
