/*
 * Boots the game into the lobby on scripted ad networks and game services, and lets tests drive
 * and watch the falling-burger backdrop. The accessors look up the live scene on each call, so
 * they follow along when the lobby is reopened. A test either forces a drop with DropNow or lets
 * time run in Record, which works out the hand-outs from the pool counters and the token's tween.
 * The scripted doubles keep the calls that LobbyCoinReports counts.
 */
#pragma once

#include "characters/scene_burger_drops.hpp"
#include "engine/node.hpp"
#include "engine/random.hpp"
#include "engine/tween/tween_position.hpp"
#include "engine/world.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "flow/scripted_game.hpp"
#include "menus/ui_popup.hpp"
#include "platform/ads/scripted_primary_network.hpp"
#include "platform/ads/scripted_video_network.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "services/game_center.hpp"
#include "services/platform_services.hpp"

#include <memory>
#include <string>
#include <vector>

namespace bunstack::drops_test {

using DROP_TYPE = Scene_BurgerDrops::DROP_TYPE;

inline constexpr const char* kLine = "BurgerDrops/Backdrop/Drops";

using Doubles = flow_test::ScriptedDoubles;

inline void RegisterGame(engine::SceneCatalog& catalog, Doubles& doubles) {
    flow_test::RegisterScriptedGame(catalog, doubles);
}

// One hand-out seen from outside: which object left the drop line when.
struct Drop {
    // World time read after the frame in which the drop was noticed.
    float time = 0.0f;
    DROP_TYPE type = DROP_TYPE::Default;
    // Not owned: it points at one of the backdrop's pooled nodes or its token, so the same object
    // may turn up in several records.
    engine::Node* object = nullptr;
};

// The game booted into the lobby with its backdrop, on scripted networks.
class DropsTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) { RegisterGame(catalog, doubles); }, settings);
        BootPastLoading();
        // The accessors below dereference the instance without a check, so the set-up has to fail
        // here if the backdrop is absent.
        ASSERT_NE(Scene_BurgerDrops::instance(), nullptr);
    }

    Scene_BurgerDrops& Drops() { return *Scene_BurgerDrops::instance(); }
    UI_Popup& Popup() { return *UI_Popup::instance(); }
    engine::Node& Line() { return *Drops()._parantStack; }
    float Now() { return H().World().Time(); }

    // The node must carry a position tween, as the result is dereferenced unchecked.
    static engine::TweenPosition& Fall(const engine::Node& node) {
        return *node.GetComponent<engine::TweenPosition>();
    }
    static bool Falling(const engine::Node& node) { return Fall(node).IsPlaying(); }
    engine::Node& Coin(int i) { return *Drops()._coinPool.at(static_cast<std::size_t>(i)); }
    engine::Node& Burger(int i) { return *Drops()._burgerPool.at(static_cast<std::size_t>(i)); }
    engine::Node& Token() { return *Drops()._ads; }

    // The object the next hand-out of this type will use, then the drop.
    engine::Node& DropNow(DROP_TYPE type) {
        // Worked out before the drop, because the drop moves the counter on: with nowCoin() at 4,
        // coin 4 is the one that falls, and afterwards the counter names another.
        engine::Node* next = type == DROP_TYPE::Ads    ? &Token()
                             : type == DROP_TYPE::Coin ? &Coin(Drops().nowCoin())
                                                       : &Burger(Drops().nowBurger());
        Drops().Drop_NewBurger(type);
        return *next;
    }

    // Opens the lobby again, so a fresh backdrop starts its drops; returns
    // the time of the new backdrop's first frame.
    float ReopenLobby() {
        // Kept just for comparing addresses; it is not dereferenced once the load has begun.
        Scene_BurgerDrops* old = Scene_BurgerDrops::instance();
        Flow().LoadMenu(SceneName::Main);
        for (int frame = 0; frame < 30; ++frame) {
            H().StepFrames(1);
            Scene_BurgerDrops* now = Scene_BurgerDrops::instance();
            // There may be no backdrop at all between the two scenes, hence the null test.
            if (now && now != old) return Now();
        }
        // ASSERT macros cannot be used in a function that returns a value, so this records the
        // failure and still returns a time.
        ADD_FAILURE() << "no new backdrop";
        return Now();
    }

    // Steps frame by frame and notes every hand-out. `each` runs after every
    // frame with the drop of that frame, if any.
    template <typename Each>
    std::vector<Drop> Record(float seconds, Each each) {
        std::vector<Drop> drops;
        const float end = Now() + seconds;
        int burger = Drops().nowBurger();
        int coin = Drops().nowCoin();
        bool token = Falling(Token());
        while (Now() < end) {
            H().StepFrames(1);
            Scene_BurgerDrops& d = Drops();
            // Points into the vector, so it is good only during this frame's call of each; a later
            // push_back may move the elements.
            const Drop* seen = nullptr;
            // The counter has already moved past the object handed out, so the old value finds it:
            // a change from 2 to 3 means burger 2 fell. The token has no counter and is noticed by
            // its tween starting to play. At most one drop is noted per frame.
            if (d.nowBurger() != burger) {
                drops.push_back({Now(), DROP_TYPE::Default, &Burger(burger)});
                seen = &drops.back();
            } else if (d.nowCoin() != coin) {
                drops.push_back({Now(), DROP_TYPE::Coin, &Coin(coin)});
                seen = &drops.back();
            } else if (Falling(Token()) && !token) {
                drops.push_back({Now(), DROP_TYPE::Ads, &Token()});
                seen = &drops.back();
            }
            burger = d.nowBurger();
            coin = d.nowCoin();
            token = Falling(Token());
            each(seen);
        }
        return drops;
    }
    std::vector<Drop> Record(float seconds) {
        return Record(seconds, [](const Drop*) {});
    }

    int LobbyCoinReports() const {
        const std::string& id = GameCenter::instance()->Id(GameCenter::Achievement::LobbyCoins);
        int count = 0;
        // The calls pile up over the whole test, so callers compare the count before and after a
        // tap.
        for (const auto& call : doubles.services->Reports(platform::ScriptedGameServices::Kind::Progress))
            count += call.id == id ? 1 : 0;
        return count;
    }

    Doubles doubles;
};

}  // namespace bunstack::drops_test
