// Pictures of the game over screen after a new record, in every language.

#include "data/user_data.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "results/scene_game_over.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

namespace bunstack::game_over_test {
namespace {

using GameOverScreenshot = test::ScreenshotTest;

TEST_P(GameOverScreenshot, ANewRecordIsDrawn) {
    BootToLobby();
    UserData::instance()->SetBestScore(20);
    GM& gm = *GM::instance();
    gm.playScore = 26;
    gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Top, 0}};
    gm.SetDropAdsTimer(GM::adsCoinTimer + 1.0f);  // the video offer is up too
    SceneManager::instance()->LoadMenu(SceneName::GameOver);
    Frames(30);
    ASSERT_NE(Scene_GameOver::instance(), nullptr);
    Shoot("game_over_new_record");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameOverScreenshot, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::game_over_test
