// Pictures of the game over screen in every language: after a new record,
// stamped with its confetti flying; and after an ordinary game once Rate
// has gone from the row, the row closed up.

#include "data/user_data.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "results/scene_game_over.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

namespace bunstack::game_over_test {
namespace {

class GameOverScreenshot : public test::ScreenshotTest {
protected:
    // From the lobby to the game over screen of a game of `playScore` with a
    // best of 20 before it.
    void EndGame(int playScore, bool videoOffer) {
        BootToLobby();
        UserData::instance()->SetBestScore(20);
        GM& gm = *GM::instance();
        gm.playScore = playScore;
        gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Top, 0}};
        if (videoOffer) gm.SetDropAdsTimer(GM::adsCoinTimer + 1.0f);
        SceneManager::instance()->LoadMenu(SceneName::GameOver);
        Frames(30);
    }
};

TEST_P(GameOverScreenshot, ANewRecordIsDrawn) {
    EndGame(26, true);  // the video offer is up too
    ASSERT_NE(Scene_GameOver::instance(), nullptr);
    Shoot("game_over_new_record");
}

TEST_P(GameOverScreenshot, AnOrdinaryGameIsDrawnWithoutRate) {
    EndGame(13, false);
    ASSERT_NE(Scene_GameOver::instance(), nullptr);
    // As Rate leaves it once pressed, without a trip to the store page.
    Scene_GameOver::instance()->_rateButton->SetActive(false);
    Frames(2);
    Shoot("game_over_no_record");
}

INSTANTIATE_TEST_SUITE_P(Languages, GameOverScreenshot, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::game_over_test
