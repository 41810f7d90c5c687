// When the backdrop drops what: the first drops, the spacing of the specials,
// the advert token against the coins-for-video offer, and the pools that
// keep everything falling to itself.

#include "drops_fixture.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "menus/scene_main.hpp"

#include <algorithm>
#include <map>
#include <set>

namespace bunstack::drops_test {
namespace {

constexpr float kFrame = test::Harness::kFrameSeconds;
constexpr float kTokenTimer = GM::adsCoinTimer * Scene_BurgerDrops::ADS_TIMER_AFTER_DROP;
// The longest wait for a special: seven drops, each at most a check late.
constexpr float kLongestSpecialWait =
    static_cast<float>(Scene_BurgerDrops::SPECIAL_MARK_MAX) *
    (Scene_BurgerDrops::DROP_SECONDS + Scene_BurgerDrops::DROP_CHECK_SECONDS);

// Burgers between consecutive specials, and before the first one.
std::vector<int> BurgerRuns(const std::vector<Drop>& drops) {
    std::vector<int> runs;
    int burgers = 0;
    for (const Drop& drop : drops) {
        if (drop.type == DROP_TYPE::Default) {
            ++burgers;
        } else {
            runs.push_back(burgers);
            burgers = 0;
        }
    }
    return runs;
}

TEST_F(DropsTest, AFreshBackdropDropsABurgerAtOnceAndASpecialTwoSecondsLater) {
    struct Case {
        const char* what;
        bool offerReady;
        DROP_TYPE second;
        bool coinClickedAfter;
    };
    for (const Case c : {Case{"no offer: a coin", false, DROP_TYPE::Coin, true},
                         Case{"offer ready: the token", true, DROP_TYPE::Ads, false}}) {
        SCOPED_TRACE(c.what);
        Gm().isCoinClicked = false;
        Gm().SetDropAdsTimer(c.offerReady ? GM::adsCoinTimer + 1.0f : 0.0f);
        const float opened = ReopenLobby();
        // The fresh backdrop's first frame already dropped.
        ASSERT_EQ(Drops().nowBurger(), 1);
        const std::vector<Drop> drops = Record(2.5f);
        ASSERT_EQ(drops.size(), 1U);
        EXPECT_EQ(drops[0].type, c.second);
        EXPECT_NEAR(drops[0].time - opened, 2.1f, 0.25f);  // the first check at or after 2 s
        EXPECT_EQ(Gm().isCoinClicked, c.coinClickedAfter);
        if (c.offerReady) {
            EXPECT_NEAR(Gm().dropAdsTimer(), kTokenTimer + 0.5f, 0.5f);
            EXPECT_FALSE(Gm().isDropAdsReady());
        }
    }
}

TEST_F(DropsTest, DropsComeEveryTwoSecondsAndSpecialsAfterThreeToSixBurgers) {
    Gm().isCoinClicked = true;
    Gm().SetDropAdsTimer(0.0f);
    const float opened = ReopenLobby();
    const std::vector<Drop> drops = Record(150.0f);

    // Two seconds apart on average; a check's lateness carries over.
    ASSERT_GE(drops.size(), 70U);
    for (std::size_t i = 1; i < drops.size(); ++i) {
        const float gap = drops[i].time - drops[i - 1].time;
        EXPECT_GE(gap, Scene_BurgerDrops::MIN_DROP_GAP) << "drop " << i;
        EXPECT_LE(gap, 2.0f + Scene_BurgerDrops::DROP_CHECK_SECONDS + kFrame) << "drop " << i;
    }
    const float span = drops.back().time - opened;  // the first drop came as the backdrop opened
    EXPECT_NEAR(span / static_cast<float>(drops.size()), 2.0f, 0.05f);

    // The first drop (at opening) is not recorded: a restart with the flag
    // set waits 4 to 7 burgers, every later special 3 to 6.
    const std::vector<int> runs = BurgerRuns(drops);
    ASSERT_GE(runs.size(), 10U);
    EXPECT_GE(runs[0] + 1, 4);
    EXPECT_LE(runs[0] + 1, 7);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i], 3) << "run " << i;
        EXPECT_LE(runs[i], 6) << "run " << i;
    }
    for (const Drop& drop : drops) EXPECT_NE(drop.type, DROP_TYPE::Ads);  // the offer never got ready
}

TEST_F(DropsTest, TheTokenTakesTheSpecialWhenTheOfferIsReadyAndComesBackAfterTheRestOfTheWait) {
    Gm().isCoinClicked = true;
    Gm().SetDropAdsTimer(GM::adsCoinTimer - 1.0f);
    ReopenLobby();
    std::vector<float> tokenTimes;
    float timer = Gm().dropAdsTimer();
    const std::vector<Drop> drops = Record(220.0f, [&](const Drop* drop) {
        if (drop && drop->type != DROP_TYPE::Default) {
            if (drop->type == DROP_TYPE::Ads) {
                // Offer ready at the special: the token, and the wait set back.
                EXPECT_GT(timer + kFrame, GM::adsCoinTimer) << "at " << drop->time;
                EXPECT_FLOAT_EQ(Gm().dropAdsTimer(), kTokenTimer);
                tokenTimes.push_back(drop->time);
            } else {
                EXPECT_LE(Gm().dropAdsTimer(), GM::adsCoinTimer) << "coin at " << drop->time;
            }
        }
        timer = Gm().dropAdsTimer();
    });

    // Ready within the first 1 s, then again 61.2 s after each token.
    ASSERT_GE(tokenTimes.size(), 3U);
    EXPECT_LT(tokenTimes[0], drops.front().time + kLongestSpecialWait);
    for (std::size_t i = 1; i < tokenTimes.size(); ++i) {
        const float gap = tokenTimes[i] - tokenTimes[i - 1];
        EXPECT_GE(gap, GM::adsCoinTimer - kTokenTimer) << "token " << i;
        EXPECT_LE(gap, GM::adsCoinTimer - kTokenTimer + kLongestSpecialWait) << "token " << i;
    }
    // No coin took a token's place: specials keep their spacing.
    const std::vector<int> runs = BurgerRuns(drops);
    for (std::size_t i = 1; i < runs.size(); ++i) {
        EXPECT_GE(runs[i], 3) << "run " << i;
        EXPECT_LE(runs[i], 6) << "run " << i;
    }
}

TEST_F(DropsTest, NothingPooledIsHandedOutAgainWhileItIsStillFalling) {
    Gm().isCoinClicked = false;
    Gm().SetDropAdsTimer(GM::adsCoinTimer - 30.0f);  // tokens join in
    ReopenLobby();
    // Frames of fall each object had left before this frame, and the layers
    // each falling burger was given.
    std::map<const engine::Node*, float> left;
    std::map<const engine::Node*, std::size_t> layers;
    std::set<DROP_TYPE> seen;
    auto fallLeft = [](const engine::Node& node) {
        const engine::TweenPosition& fall = Fall(node);
        return fall.IsPlaying() ? (1.0f - fall.Factor()) * fall.duration : 0.0f;
    };
    auto pooled = [this] {
        std::vector<const engine::Node*> all;
        for (const auto& burger : Drops()._burgerPool) all.push_back(burger.Get());
        for (const auto& coin : Drops()._coinPool) all.push_back(coin.Get());
        all.push_back(Drops()._ads.Get());
        return all;
    };
    for (const engine::Node* node : pooled()) left[node] = fallLeft(*node);

    Record(200.0f, [&](const Drop* drop) {
        if (drop) {
            seen.insert(drop->type);
            // Anything still due to fall more than this frame was taken from the air.
            EXPECT_LE(left[drop->object], kFrame * 1.01f) << "reused at " << drop->time;
            if (drop->type == DROP_TYPE::Default) {
                layers[drop->object] = drop->object->Children().size();
                EXPECT_GE(layers[drop->object], static_cast<std::size_t>(Scene_BurgerDrops::LAYERS_MIN));
                EXPECT_LE(layers[drop->object], static_cast<std::size_t>(Scene_BurgerDrops::LAYERS_MAX));
            }
        }
        for (const auto& burger : Drops()._burgerPool) {
            // A falling burger keeps every layer it was given.
            if (Falling(*burger) && layers.contains(burger.Get())) {
                EXPECT_EQ(burger->Children().size(), layers[burger.Get()]) << "at " << Now();
            }
        }
        for (const engine::Node* node : pooled()) left[node] = fallLeft(*node);
    });
    EXPECT_EQ(seen.size(), 3U);  // burgers, coins and tokens all took part
}

TEST_F(DropsTest, ADroppedBurgerStandsItsLayersOnEachOtherAndGivesThemBackWhenItLands) {
    engine::Node& burger = DropNow(DROP_TYPE::Default);
    ASSERT_TRUE(Falling(burger));
    ASSERT_GE(burger.Children().size(), 3U);
    EXPECT_GE(burger.scale.x, Scene_BurgerDrops::BURGER_SCALE_MIN);
    EXPECT_LE(burger.scale.x, Scene_BurgerDrops::BURGER_SCALE_MAX);
    EXPECT_LE(std::abs(burger.rotation), Scene_BurgerDrops::TURN_DEGREES);
    const engine::TweenPosition& fall = Fall(burger);
    EXPECT_FLOAT_EQ(fall.from.y, 0.0f);
    EXPECT_FLOAT_EQ(fall.to.y, -Scene_BurgerDrops::FALL_DEPTH);
    EXPECT_LE(std::abs(fall.from.x), Scene_BurgerDrops::DROP_X);
    EXPECT_LE(std::abs(fall.to.x - fall.from.x), Scene_BurgerDrops::DRIFT_X);

    // Bottom bun first, top bun last, each standing on the rows below it.
    float h = 0.0f;
    const auto& children = burger.Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto* sprite = children[i]->GetComponent<engine::Sprite>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_FLOAT_EQ(children[i]->position.y, h) << "layer " << i;
        const std::string& name = sprite->SpriteName();
        const bool thin =
            name.find("_Cheese_") != std::string::npos || name.find("_Sauce_") != std::string::npos;
        h += (thin ? 2.0f : 3.0f) * Scene_BurgerDrops::LAYER_PIXEL;
    }
    EXPECT_EQ(children.front()->GetComponent<engine::Sprite>()->SpriteName().rfind("Hamburger_Bottom_", 0),
              0U);
    EXPECT_EQ(children.back()->GetComponent<engine::Sprite>()->SpriteName().rfind("Hamburger_Top_", 0), 0U);
    std::vector<engine::Node*> given;
    for (const auto& child : children) given.push_back(child.get());

    H().StepSeconds(fall.duration + 2.0f * kFrame);
    EXPECT_FALSE(Falling(burger));
    EXPECT_TRUE(burger.Children().empty());
    EXPECT_FLOAT_EQ(burger.rotation, 0.0f);
    EXPECT_FLOAT_EQ(burger.scale.x, 1.0f);
    for (engine::Node* layer : given) EXPECT_EQ(layer->Parent(), &Line());
}

TEST_F(DropsTest, GradesFavourTheFirstBandAndTheLastQuarterIsRare) {
    struct Case {
        int r;
        int grade;
    };
    for (const Case c : {Case{99, 0}, Case{51, 0}, Case{50, 1}, Case{16, 1}, Case{15, 2}, Case{4, 2},
                         Case{3, 3}, Case{0, 3}}) {
        H().Random().QueueInt(c.r);
        EXPECT_EQ(Drops().GetGrade(), c.grade) << "r = " << c.r;
    }
}

TEST_F(DropsTest, ABurgersIndexesComeFromTheBandOfTheirGrade) {
    Gm().foodIndexLength = {12, 12, 10, 12, 16, 12};  // meat bands of 2: 8 and 9 never fall
    struct Case {
        int r;
        int offset;
        int meat;
    };
    for (const Case c :
         {Case{99, 0, 0}, Case{99, 1, 1}, Case{50, 1, 3}, Case{15, 0, 4}, Case{3, 0, 6}, Case{0, 1, 7}}) {
        SCOPED_TRACE(c.r);
        // Bun: grade 3 (r = 0), third index of its band; then one meat layer.
        for (const int draw : {0, 2, static_cast<int>(FOOD_TYPE::Meat), c.r, c.offset})
            H().Random().QueueInt(draw);
        bunstack::Burger layers(3);
        Drops().Create_Burger(layers);
        EXPECT_EQ(layers[0], BurgerInfo(FOOD_TYPE::Bottom, 11));
        EXPECT_EQ(layers[1], BurgerInfo(FOOD_TYPE::Meat, c.meat));
        EXPECT_EQ(layers[2], BurgerInfo(FOOD_TYPE::Top, 11));
    }
}

TEST_F(DropsTest, DepthsRunUpTo10000AndStartOverAt100) {
    struct Case {
        int written;
        int stored;
    };
    for (const Case c : {Case{5000, 5000}, Case{10000, 10000}, Case{10001, 100}, Case{20000, 100}}) {
        Drops().SetNowDepth(c.written);
        EXPECT_EQ(Drops().nowDepth(), c.stored) << c.written;
    }

    // A coin takes two depths, glow under face, across the wrap.
    Drops().SetNowDepth(Scene_BurgerDrops::DEPTH_LAST);
    engine::Node& coin = DropNow(DROP_TYPE::Coin);
    EXPECT_EQ(coin.Children().front()->GetComponent<engine::Sprite>()->depth, Scene_BurgerDrops::DEPTH_LAST);
    EXPECT_EQ(coin.GetComponent<engine::Sprite>()->depth, Scene_BurgerDrops::DEPTH_FIRST);

    // A burger's layers count up from the bottom, wrapping on the way.
    Drops().SetNowDepth(Scene_BurgerDrops::DEPTH_LAST - 1);
    engine::Node& burger = DropNow(DROP_TYPE::Default);
    const auto& layers = burger.Children();
    ASSERT_GE(layers.size(), 3U);
    EXPECT_EQ(layers[0]->GetComponent<engine::Sprite>()->depth, Scene_BurgerDrops::DEPTH_LAST - 1);
    EXPECT_EQ(layers[1]->GetComponent<engine::Sprite>()->depth, Scene_BurgerDrops::DEPTH_LAST);
    EXPECT_EQ(layers[2]->GetComponent<engine::Sprite>()->depth, Scene_BurgerDrops::DEPTH_FIRST);
    EXPECT_EQ(Drops().nowDepth(), Scene_BurgerDrops::DEPTH_FIRST + static_cast<int>(layers.size()) - 2);
}

TEST_F(DropsTest, PoolCountersHandOutTheirObjectsInTurn) {
    struct Case {
        const char* what;
        void (Scene_BurgerDrops::*set)(int);
        int (Scene_BurgerDrops::*get)() const;
        int size;
    };
    for (const Case& c : {Case{"burgers", &Scene_BurgerDrops::SetNowBurger, &Scene_BurgerDrops::nowBurger,
                               Scene_BurgerDrops::BURGER_POOL},
                          Case{"layers", &Scene_BurgerDrops::SetNowStack, &Scene_BurgerDrops::nowStack,
                               Scene_BurgerDrops::STACK_POOL},
                          Case{"coins", &Scene_BurgerDrops::SetNowCoin, &Scene_BurgerDrops::nowCoin,
                               Scene_BurgerDrops::COIN_POOL}}) {
        SCOPED_TRACE(c.what);
        for (const auto& [written, stored] :
             {std::pair{c.size - 1, c.size - 1}, std::pair{c.size, 0}, std::pair{c.size + 5, 0}}) {
            (Drops().*c.set)(written);
            EXPECT_EQ((Drops().*c.get)(), stored) << written;
        }
    }
    EXPECT_EQ(Drops()._burgerPool.size(), static_cast<std::size_t>(Scene_BurgerDrops::BURGER_POOL));
    EXPECT_EQ(Drops()._stackPool.size(), static_cast<std::size_t>(Scene_BurgerDrops::STACK_POOL));
    EXPECT_EQ(Drops()._coinPool.size(), static_cast<std::size_t>(Scene_BurgerDrops::COIN_POOL));
}

TEST_F(DropsTest, AHiddenBackdropStopsDroppingAndItsClockWaits) {
    engine::Node& backdrop = Drops().GetNode();
    H().StepSeconds(0.7f);
    backdrop.SetActive(false);
    const float held = Drops().timeSum();
    const int burger = Drops().nowBurger();
    const int coin = Drops().nowCoin();
    H().StepSeconds(10.0f);
    EXPECT_FLOAT_EQ(Drops().timeSum(), held);
    EXPECT_EQ(Drops().nowBurger(), burger);
    EXPECT_EQ(Drops().nowCoin(), coin);

    backdrop.SetActive(true);
    H().StepSeconds(2.0f * Scene_BurgerDrops::DROP_SECONDS + 0.5f);
    EXPECT_NE(std::make_pair(Drops().nowBurger(), Drops().nowCoin()), std::make_pair(burger, coin));
}

TEST_F(DropsTest, TheBackdropSitsBehindTheLobbyAndTakesItsBackLayer) {
    const Scene_Main& lobby = *Scene_Main::instance();
    ASSERT_TRUE(lobby._backOf_BurgerDrops);
    EXPECT_EQ(lobby._backOf_BurgerDrops->Parent(), &Drops().GetNode());
    EXPECT_EQ(lobby._backOf_BurgerDrops->SiblingIndex(), 0U);  // behind the drop line
    const auto* back = Drops().GetNode().GetComponent<engine::Panel>();
    const auto* front = lobby.GetNode().GetComponent<engine::Panel>();
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_LT(back->depth, front->depth);

    // Beside the game over screen there is no lobby layer to take.
    Gm().playScore = 3;
    Gm().mode = PlayMode::Play;
    Flow().LoadMenu(SceneName::GameOver);
    H().StepFrames(4);
    ASSERT_TRUE(IsLoaded(CatalogNameOf(SceneName::BurgerDrops)));
    EXPECT_EQ(Drops().GetNode().Children().size(), 1U);  // just the drop line
}

}  // namespace
}  // namespace bunstack::drops_test
