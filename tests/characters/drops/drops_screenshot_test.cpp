// Pictures of the falling-burger backdrop in every language, drawn by the real
// SDL renderer off screen: behind the lobby, behind the game over screen, and
// a coin and the advert token held in view with the coin text and the video
// offer. A look at them catches what the null backend cannot: burgers over
// the buttons, art off the canvas, unreadable text.

#include "characters/scene_burger_drops.hpp"
#include "data/user_data.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/world.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "support/harness.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::drops_test {
namespace {

constexpr int kTypedOutFrames = 150;

class DropsScreenshots : public test::ScreenshotTest {
protected:
    // Stops a dropped object where the picture wants it, in drop-line units.
    static void Hold(engine::Node& node, float x, float y, float turn) {
        if (auto* fall = node.GetComponent<engine::TweenPosition>()) fall->SetEnabled(false);
        node.position = {x, y, 0.0f};
        node.rotation = turn;
    }
};

TEST_P(DropsScreenshots, BurgersFallBehindTheLobbyAndTheGameOverScreen) {
    BootToLobby();
    Seconds(9.0f);  // the backdrop is full of burgers
    ASSERT_NE(Scene_BurgerDrops::instance(), nullptr);
    Shoot("drops_lobby");

    GM& gm = *GM::instance();
    gm.playScore = 8;
    gm.burger = {{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 0}, {FOOD_TYPE::Top, 0}};
    SceneManager::instance()->LoadMenu(SceneName::GameOver);
    Seconds(7.0f);
    ASSERT_NE(Scene_BurgerDrops::instance(), nullptr);
    Shoot("drops_game_over");
}

TEST_P(DropsScreenshots, ACoinAndTheTokenAreDrawnWithTheCoinTextAndTheVideoOffer) {
    BootToLobby();
    Scene_BurgerDrops& drops = *Scene_BurgerDrops::instance();
    engine::Node& coin = *drops._coinPool.at(static_cast<std::size_t>(drops.nowCoin()));
    drops.Drop_NewBurger(Scene_BurgerDrops::DROP_TYPE::Coin);
    engine::Node& token = *drops._ads;
    drops.Drop_NewBurger(Scene_BurgerDrops::DROP_TYPE::Ads);
    // In the clear band between the logo and Play, with the text of a coin
    // just tapped between them.
    Hold(coin, 100.0f, -262.0f, 12.0f);
    Hold(token, -100.0f, -268.0f, -8.0f);
    drops.CoinEffect(0.0f, -250.0f, 2);
    Frames(12);
    Shoot("drops_coin_token");

    // Tapped above the dialog, where it waits for the answer.
    Hold(token, -100.0f, -125.0f, -8.0f);
    drops.OnClick_Ads(token);
    Frames(kTypedOutFrames);
    Shoot("drops_token_offer");
}

INSTANTIATE_TEST_SUITE_P(Languages, DropsScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::drops_test
