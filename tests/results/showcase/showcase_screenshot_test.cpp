// Pictures of the showcase in every language, drawn by the real SDL
// renderer off screen: a playback under way, a tall burger scrolled down,
// the skip guide, the replay end panel and the naming panel with a Korean
// title. BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "data/user_data.hpp"
#include "engine/input.hpp"
#include "engine/localization_language.hpp"
#include "engine/node.hpp"
#include "engine/world.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_popup.hpp"
#include "results/myburger_end.hpp"
#include "results/scene_make_complete.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::showcase_test {
namespace {

Burger Layers(int count) {
    Burger burger;
    constexpr FOOD_TYPE kFillings[] = {FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable,
                                       FOOD_TYPE::Sauce};
    burger.emplace_back(FOOD_TYPE::Bottom, 2);
    for (int k = 1; k < count - 1; ++k) burger.emplace_back(kFillings[k % 4], (k * 5) % 12);
    burger.emplace_back(FOOD_TYPE::Top, 2);
    return burger;
}

class ShowcaseScreenshots : public test::ScreenshotTest {
protected:
    void SetUp() override {
        ScreenshotTest::SetUp();
        BootToLobby();
    }

    // A fresh showcase over the lobby, playing burger in mode.
    Scene_MakeComplete& Start(PlayMode mode, int stage, const Burger& burger) {
        SceneManager& flow = *SceneManager::instance();
        flow.UnloadScene(SceneName::MakeComplete);
        Frames(2);
        flow.LoadScene(SceneName::MakeComplete);
        Frames(2);
        Scene_MakeComplete* showcase = Scene_MakeComplete::instance();
        EXPECT_NE(showcase, nullptr);
        GM::instance()->mode = mode;
        showcase->Play(stage, static_cast<int>(burger.size()), burger, 3, {});
        return *showcase;
    }
};

TEST_P(ShowcaseScreenshots, TheShowcaseAndItsEndPanelsAreDrawn) {
    UserData& user = *UserData::instance();
    user.SetBestScore(10);

    Start(PlayMode::Play, 12, Layers(12));
    Seconds(2.0f + 0.5f * 7.0f);
    Shoot("showcase_playing");

    Start(PlayMode::BestBurgerView, 60, Layers(60));
    Seconds(2.0f + 0.5f * 45.0f);
    Shoot("showcase_tall");

    user.SetBestScore(1);
    Start(PlayMode::Play, 3, Layers(3));
    Seconds(2.0f + 0.5f * 3.0f + 3.0f + 4.0f);
    Shoot("showcase_skip_guide");
    UI_Popup::instance()->OnClose();

    Start(PlayMode::BestBurgerView, 10, Layers(9));
    Seconds(2.0f + 0.5f * 9.0f + 3.0f + 1.0f);
    Shoot("showcase_replay_end");

    Start(PlayMode::MakeMyBurger, 7, Layers(7));
    Seconds(2.0f + 0.5f * 7.0f + 3.0f + 0.5f);
    Shoot("showcase_custom_end");
    engine::Node* end = runtime->GetWorld().FindNode("MakeComplete/Showcase/Screen/MyburgerEnd");
    ASSERT_NE(end, nullptr);
    end->GetComponent<Myburger_End>()->OnClick_Register();
    Frames(2);
    runtime->GetInput().PushText("김치 치즈 더블 버거");
    Frames(2);
    Shoot("showcase_register");
    runtime->GetInput().PushKey(engine::KeyEvent::Enter);
    Frames(2);
    Shoot("showcase_registered");
}

INSTANTIATE_TEST_SUITE_P(Languages, ShowcaseScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::showcase_test
