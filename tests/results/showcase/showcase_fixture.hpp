#pragma once

#include "core/food_names.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "menus/lobby/lobby_fixture.hpp"
#include "menus/ui_popup.hpp"
#include "results/scene_make_complete.hpp"
#include "startup/game_scenes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bunstack::showcase_test {

inline constexpr const char* kScreen = "MakeComplete/Showcase/Screen";
inline constexpr const char* kBackground = "MakeComplete/Showcase/Screen/BgButton";
inline constexpr const char* kReplayEnd = "MakeComplete/Showcase/Screen/ReplayEnd";
inline constexpr const char* kReplayBack = "MakeComplete/Showcase/Screen/ReplayEnd/BackButton";
inline constexpr const char* kMyburgerEnd = "MakeComplete/Showcase/Screen/MyburgerEnd";
inline constexpr const char* kRegisterButton = "MakeComplete/Showcase/Screen/MyburgerEnd/RegisterButton";
inline constexpr const char* kRegisterOk = "MakeComplete/Showcase/Screen/MyburgerEnd/RegisterOk";
inline constexpr const char* kRegister = "MakeComplete/Showcase/Screen/Register";
inline constexpr const char* kRegisterInput = "MakeComplete/Showcase/Screen/Register/Input";
inline constexpr const char* kRegisterSave = "MakeComplete/Showcase/Screen/Register/SaveButton";

// The seconds a playback of n layers takes until its end by mode: the
// character, the drops, the pop and the jingle.
inline float PlaybackSeconds(int layers) {
    using S = Scene_MakeComplete;
    return S::CHARACTER_SHOW_SECONDS + S::CHARACTER_RUN_SECONDS +
           S::LAYER_SECONDS * static_cast<float>(layers) + S::BEFORE_POP_SECONDS + S::POP_TO_JINGLE_SECONDS +
           S::AFTER_JINGLE_SECONDS;
}

// n layers between a bottom and a top bun, fillings cycling through meat,
// cheese, vegetable and sauce.
inline Burger MakeBurger(int layers) {
    Burger burger;
    constexpr FOOD_TYPE kFillings[] = {FOOD_TYPE::Meat, FOOD_TYPE::Cheese, FOOD_TYPE::Vegetable,
                                       FOOD_TYPE::Sauce};
    for (int k = 0; k < layers; ++k) {
        if (k == 0)
            burger.emplace_back(FOOD_TYPE::Bottom, 1);
        else if (k == layers - 1)
            burger.emplace_back(FOOD_TYPE::Top, 1);
        else
            burger.emplace_back(kFillings[k % 4], k % 3);
    }
    return burger;
}

inline Burger Uniform(int layers, FOOD_TYPE type) {
    return Burger(static_cast<std::size_t>(layers), BurgerInfo{type, 0});
}

// The lobby booted past loading, with the showcase scene loaded over it the
// way the replays load it.
class ShowcaseTest : public lobby_test::LobbyTest {
protected:
    void LoadShowcase() {
        Flow().LoadScene(SceneName::MakeComplete);
        H().StepFrames(2);
        ASSERT_NE(Scene_MakeComplete::instance(), nullptr);
    }

    Scene_MakeComplete& Showcase() { return *Scene_MakeComplete::instance(); }
    bool ShowcaseLoaded() const { return IsLoaded(CatalogNameOf(SceneName::MakeComplete)); }
    bool ShowcaseShown() { return ShowcaseLoaded() && Showcase().IsShown(); }
    const std::string& RecordText() { return Showcase()._new->Text(); }

    // Plays burger in mode, as its caller would.
    void PlayIn(PlayMode mode, int stage, const Burger& burger, Callback callback = {}) {
        Gm().mode = mode;
        Showcase().Play(stage, static_cast<int>(burger.size()), burger, 0, std::move(callback));
    }

    // Dropped layers: the shown sprites of the ring.
    int ShownLayers() {
        int shown = 0;
        for (const engine::Ref<engine::Sprite>& sprite : Showcase()._stack)
            if (sprite->GetNode().ActiveSelf()) ++shown;
        return shown;
    }

    // Handlers whose callbacks count, in the main scene that outlives every screen.
    flow_test::Handlers& AddHandlers() { return Flow().GetNode().AddComponent<flow_test::Handlers>(); }

    std::string Localized(std::string_view key) {
        return H().World().GetServices().GetLocalization().Get(key);
    }
};

}  // namespace bunstack::showcase_test
