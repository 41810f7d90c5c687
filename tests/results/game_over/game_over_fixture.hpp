/*
 * Gives the game over tests a booted game whose ads and game services are scripted doubles. SetUp
 * builds the harness and walks it to the lobby; EndGame then fills in the played game's state and
 * loads the result screen, after which the accessors reach the live screen and popup. A test may
 * call EndGame several times on the same harness.
 */
#pragma once

#include "data/user_data.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/localization.hpp"
#include "engine/node.hpp"
#include "engine/services.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "flow/scripted_game.hpp"
#include "menus/ui_popup.hpp"
#include "platform/ads/scripted_interstitial_ad.hpp"
#include "platform/ads/scripted_primary_network.hpp"
#include "platform/ads/scripted_rewarded_ad.hpp"
#include "platform/ads/scripted_video_network.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "results/scene_game_over.hpp"
#include "services/platform_services.hpp"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace bunstack::game_over_test {

inline constexpr const char* kScreen = "GameOver/Screen";
inline constexpr const char* kPlay = "GameOver/Screen/PlayButton";
inline constexpr const char* kHome = "GameOver/Screen/HomeButton";
inline constexpr const char* kCharacterButton = "GameOver/Screen/CharacterButton";
inline constexpr const char* kRate = "GameOver/Screen/RateButton";
inline constexpr const char* kAds = "GameOver/Screen/AdsButton";

using Doubles = flow_test::ScriptedDoubles;

inline void RegisterGame(engine::SceneCatalog& catalog, Doubles& doubles) {
    flow_test::RegisterScriptedGame(catalog, doubles);
}

// Boots past the loading screen into the lobby; each test then ends a game.
class GameOverTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) { RegisterGame(catalog, doubles); }, settings);
        BootPastLoading();
    }

    // Ends a game the way the play scene does: the score counts the burger
    // the time-out left unfinished.
    void EndGame(int playScore, Burger lastBurger = {}) {
        // One more than the score the screen will show: a playScore of 26 ends as 25.
        Gm().playScore = playScore;
        Gm().burger = std::move(lastBurger);
        Gm().mode = PlayMode::Play;
        Flow().LoadMenu(SceneName::GameOver);
        H().StepFrames(3);
    }

    // Dereferences the instance unchecked, so use it only once EndGame has brought the screen up.
    Scene_GameOver& Over() { return *Scene_GameOver::instance(); }
    UI_Popup& Popup() { return *UI_Popup::instance(); }
    using FlowTest::Shown;
    // On its own this overload would hide the inherited Shown, which the tests call with node
    // paths; the using line above keeps both.
    bool Shown(const engine::Ref<engine::Node>& node) { return node->ActiveSelf(); }
    // Gives 0 while no interstitial exists yet, so a test can take its baseline early.
    int InterstitialShows() const {
        const platform::ScriptedInterstitialAd* ad = doubles.primary->Interstitial();
        return ad ? ad->shows : 0;
    }
    const engine::Localization& Texts() { return H().World().GetServices().GetLocalization(); }

    Doubles doubles;
};

}  // namespace bunstack::game_over_test
