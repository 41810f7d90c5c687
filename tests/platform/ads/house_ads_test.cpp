/*
 * Runs the house adverts over a small game screen and steps game time by hand through loading,
 * showing and closing. The primary network hands out banners, interstitials and rewarded videos
 * that the caller loads and shows, while the video network loads its one video itself and reports
 * an ending through a callback. Both draw on nodes under HouseAds, which the tests read and tap by
 * path. The full-canvas button beneath counts the taps that get past an advert.
 */
#include "core/instance_registry.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/random.hpp"
#include "engine/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/veil_cover.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/house_ad_stage.hpp"
#include "platform/ads/house_primary_network.hpp"
#include "platform/ads/house_video_network.hpp"
#include "services/platform_looks.hpp"
#include "support/harness.hpp"
#include "ui_kit/screen_kit.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A game screen under the house adverts: one button over the whole canvas.
class HouseAdsTest : public ::testing::Test {
protected:
    HouseAdsTest() {
        // Equal bounds fix the latency at one second, so a step of 1.1 seconds is enough to finish
        // a load. Tests that need other settings change them before they create a network.
        settings.minLatencySeconds = 1.0f;
        settings.maxLatencySeconds = 1.0f;
        harness.Boot("Game");
    }
    // Clears the registered instances, so that none is left over for the next test.
    ~HouseAdsTest() override { bunstack::InstanceRegistry::ResetAll(); }

    std::unique_ptr<HousePrimaryNetwork> Primary() {
        auto network = std::make_unique<HousePrimaryNetwork>(harness.World(), settings,
                                                             bunstack::PlatformLooks::HouseAds());
        network->Initialize("app");
        return network;
    }
    std::unique_ptr<HouseVideoNetwork> Video() {
        auto network = std::make_unique<HouseVideoNetwork>(harness.World(), settings,
                                                           bunstack::PlatformLooks::HouseAds());
        network->Initialize("game");
        return network;
    }
    engine::Node& Stage() const { return harness.Node(HouseAdStage::NODE_NAME); }
    bool Shown(const std::string& part) const { return harness.Node("HouseAds/" + part).ActiveSelf(); }
    std::string Countdown() const {
        return harness.Node("HouseAds/Rewarded/Card/Countdown").GetComponent<engine::Label>()->Text();
    }

    // A rewarded video of `network`, loaded and shown; its rewards and its
    // closes are counted in rewardsEarned and rewardedClosed.
    std::unique_ptr<RewardedAd> ShowRewarded(HousePrimaryNetwork& network) {
        // The handlers are attached before loading and showing, so no event can be missed. The
        // caller has to keep the returned pointer, or the advert is dropped while it is on screen.
        auto rewarded = network.CreateRewardedAd("unit");
        rewarded->onUserEarnedReward.Add([this](const AdReward&) { ++rewardsEarned; });
        rewarded->onClosed.Add([this] { ++rewardedClosed; });
        rewarded->Load({});
        harness.StepSeconds(1.1f);
        rewarded->Show();
        return rewarded;
    }

    AdsNetworkSettings settings;
    int gameTaps = 0;
    int rewardsEarned = 0;
    int rewardedClosed = 0;
    // Declared last, so it is built after the settings and counters and destroyed before them; the
    // callbacks inside it use gameTaps through this.
    bunstack::test::Harness harness{[this](engine::SceneCatalog& catalog) {
        catalog.Register("Game", [this](engine::Scene& scene) {
            engine::Node& node = scene.Root().AddChild("Backdrop");
            auto& sprite = node.AddComponent<engine::Sprite>();
            // The canvas is centred on the origin, so this size spans -360 to 360 across and -640
            // to 640 up.
            sprite.SetSize({720.0f, 1280.0f});
            sprite.raycastTarget = true;
            node.AddComponent<engine::Button>().onClick.Add([this] { ++gameTaps; });
            // A dialog of the game, closed: its veil and nothing else.
            engine::Node& dialog = scene.Root().AddChild("Dialog");
            bunstack::screen_kit::AddPanel(dialog, 900);
            bunstack::screen_kit::AddVeil(dialog, 0);
            dialog.SetActive(false);
        });
    }};
};

TEST_F(HouseAdsTest, ALoadComesBackAfterItsLatencyOfGameTime) {
    settings.minLatencySeconds = 0.5f;
    settings.maxLatencySeconds = 1.5f;
    // The queued number is the latency itself, not a fraction of the range: 0.8 seconds falls
    // between the checks at 0.7 and 0.9. As a fraction it would give 0.5 + 0.8 * 1.0 = 1.3
    // seconds, and the second check would fail.
    harness.Random().QueueFloat(0.8f);
    auto network = Primary();
    auto banner = network->CreateBanner("unit", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    int loaded = 0;
    banner->onLoaded.Add([&loaded] { ++loaded; });
    banner->Load({});

    harness.StepSeconds(0.7f);
    EXPECT_FALSE(banner->IsLoaded());
    EXPECT_FALSE(Shown("Banner"));
    harness.StepSeconds(0.2f);
    EXPECT_TRUE(banner->IsLoaded());
    EXPECT_EQ(loaded, 1);
    // The strip sits across the bottom of the canvas.
    ASSERT_TRUE(Shown("Banner"));
    const auto* strip = harness.Node("HouseAds/Banner/Back").GetComponent<engine::Sprite>();
    // Half the height below the strip's centre is its lower edge, which must lie on the canvas
    // edge at -640. A strip 100 high would be centred at -590.
    EXPECT_FLOAT_EQ(harness.Node("HouseAds/Banner").WorldPosition().y - strip->height * 0.5f, -640.0f);
    EXPECT_FLOAT_EQ(strip->width, 720.0f);

    banner->Hide();
    EXPECT_FALSE(Shown("Banner"));
    banner->Show();
    EXPECT_TRUE(Shown("Banner"));
    // Dropping the banner takes it off the screen, so whoever wants it to stay must hold on to it.
    banner.reset();
    EXPECT_FALSE(Shown("Banner"));
}

TEST_F(HouseAdsTest, TheBannerDimsUnderEveryVeilOfTheGame) {
    auto network = Primary();
    auto banner = network->CreateBanner("unit", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
    banner->Load({});
    harness.StepSeconds(1.1f);
    ASSERT_TRUE(Shown("Banner"));
    const auto* dim = harness.Node("HouseAds/Banner/Dim").GetComponent<engine::VeilCover>();
    ASSERT_NE(dim, nullptr);
    // No value means that no veil is up. The banner has to take the exact colour of the veil when
    // one opens and give it up again when the dialog closes.
    EXPECT_EQ(dim->Dim(), std::nullopt);

    engine::Node& dialog = harness.Node("Game/Dialog");
    dialog.SetActive(true);
    const auto* veil = harness.Node("Game/Dialog/Veil").GetComponent<engine::Sprite>();
    EXPECT_EQ(dim->Dim(), veil->color);
    EXPECT_EQ(dim->width, 720.0f);
    dialog.SetActive(false);
    EXPECT_EQ(dim->Dim(), std::nullopt);
}

TEST_F(HouseAdsTest, NoFillAndOfflineLoadNothing) {
    struct Case {
        const char* mode;
        bool reachableAfter;
    };
    for (const Case& c : {Case{"nofill", true}, Case{"offline", false}}) {
        SCOPED_TRACE(c.mode);
        // Set back for each mode, since creating a network with the offline settings makes the
        // whole platform unreachable.
        harness.Platform().SetReachable(true);
        // This replaces the whole settings object, the constructor's one-second latency included,
        // so the wait below is a generous one.
        settings = *AdsNetworkSettings::ForMode(c.mode);
        auto network = Primary();
        EXPECT_EQ(harness.Platform().IsReachable(), c.reachableAfter);
        auto banner = network->CreateBanner("unit", BannerSize::AdaptiveFullWidth, AdPosition::Bottom);
        auto rewarded = network->CreateRewardedAd("unit");
        banner->Load({});
        rewarded->Load({});
        harness.StepSeconds(3.0f);
        EXPECT_FALSE(banner->IsLoaded());
        EXPECT_FALSE(rewarded->IsLoaded());
        EXPECT_FALSE(Shown("Banner"));
    }
}

TEST_F(HouseAdsTest, ALoadFinishingWhileTheDeviceIsOfflineComesBackEmpty) {
    auto network = Primary();
    auto interstitial = network->CreateInterstitial("unit");
    interstitial->Load({});
    harness.StepSeconds(0.5f);
    // The connection goes halfway through the one-second load, which therefore began online. The
    // result depends on the state when the load ends, at 1.0 of the 1.5 seconds stepped.
    harness.Platform().SetReachable(false);
    harness.StepSeconds(1.0f);
    EXPECT_FALSE(interstitial->IsLoaded());
}

TEST_F(HouseAdsTest, AnInterstitialCoversTheScreenUntilItsCloseButton) {
    auto network = Primary();
    auto interstitial = network->CreateInterstitial("unit");
    int closed = 0;
    interstitial->onClosed.Add([&closed] { ++closed; });
    interstitial->Load({});
    harness.StepSeconds(1.1f);
    ASSERT_TRUE(interstitial->IsLoaded());

    interstitial->Show();
    EXPECT_TRUE(Shown("Interstitial"));
    // Showing uses the load up at once, not on closing, so another show needs another load.
    EXPECT_FALSE(interstitial->IsLoaded());
    // This point lies on the game's button. The same tap after closing counts one, which shows
    // that it was the advert that held this one back.
    harness.TapAt({0.0f, 400.0f});
    EXPECT_EQ(gameTaps, 0);  // the advert takes the taps

    harness.Tap("HouseAds/Interstitial/Card/Close");
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(Shown("Interstitial"));
    harness.TapAt({0.0f, 400.0f});
    EXPECT_EQ(gameTaps, 1);

    interstitial->Show();  // used up
    EXPECT_FALSE(Shown("Interstitial"));
}

TEST_F(HouseAdsTest, ARewardedVideoPaysOnlyWhenWatchedToTheEnd) {
    auto network = Primary();
    auto rewarded = ShowRewarded(*network);
    ASSERT_TRUE(Shown("Rewarded"));
    EXPECT_EQ(Countdown(), "Reward in 5");
    EXPECT_TRUE(Shown("Rewarded/Card/Skip"));
    EXPECT_FALSE(Shown("Rewarded/Card/Close"));

    harness.StepSeconds(4.5f);
    // The countdown rounds up: after 4.5 of the 5 seconds half a second is left, and it still
    // reads 1. It never has to show 0 before the reward comes.
    EXPECT_EQ(Countdown(), "Reward in 1");
    EXPECT_EQ(rewardsEarned, 0);
    // Brings the total to 5.1 seconds, just past the end. The reward comes at that moment, while
    // the closed event waits for the button.
    harness.StepSeconds(0.6f);
    EXPECT_EQ(rewardsEarned, 1);
    EXPECT_EQ(Countdown(), "Reward earned!");
    EXPECT_FALSE(Shown("Rewarded/Card/Skip"));
    EXPECT_TRUE(Shown("Rewarded/Card/Close"));
    EXPECT_EQ(rewardedClosed, 0);

    harness.Tap("HouseAds/Rewarded/Card/Close");
    EXPECT_EQ(rewardedClosed, 1);
    EXPECT_EQ(rewardsEarned, 1);
    EXPECT_FALSE(Shown("Rewarded"));
}

TEST_F(HouseAdsTest, SkippingARewardedVideoPaysNothing) {
    auto network = Primary();
    auto rewarded = ShowRewarded(*network);
    harness.StepSeconds(2.0f);
    harness.Tap("HouseAds/Rewarded/Card/Skip");
    EXPECT_EQ(rewardedClosed, 1);
    // Eight seconds in all, well past the end of the video, so a countdown that kept running after
    // the skip would be caught.
    harness.StepSeconds(6.0f);
    EXPECT_EQ(rewardsEarned, 0);
    EXPECT_FALSE(Shown("Rewarded"));
}

TEST_F(HouseAdsTest, OneFullScreenAdvertAtATime) {
    auto network = Primary();
    auto interstitial = network->CreateInterstitial("unit");
    auto rewarded = network->CreateRewardedAd("unit");
    interstitial->Load({});
    rewarded->Load({});
    harness.StepSeconds(1.1f);
    interstitial->Show();
    // The interstitial holds the screen, so this call is refused and the rewarded video keeps its
    // load for a later try.
    rewarded->Show();
    EXPECT_FALSE(Shown("Rewarded"));
    EXPECT_TRUE(rewarded->IsLoaded());  // not used up by a show that did not happen
}

TEST_F(HouseAdsTest, AnAdvertDroppedWhileOnScreenLeavesTheScreenWorking) {
    auto network = Primary();
    auto interstitial = network->CreateInterstitial("unit");
    interstitial->Load({});
    harness.StepSeconds(1.1f);
    interstitial->Show();
    // The card outlives the advert object, so its close button must still clear the screen with no
    // owner left to tell. Otherwise the player would be stuck behind it.
    interstitial.reset();
    harness.Tap("HouseAds/Interstitial/Card/Close");
    EXPECT_FALSE(Shown("Interstitial"));
}

TEST_F(HouseAdsTest, TheVideoNetworkKeepsAVideoReadyAndTellsHowItEnded) {
    auto network = Video();
    // Nothing here asks for a load: Initialize starts the first one, which then needs its second
    // of latency.
    EXPECT_FALSE(network->IsReady("rewardedVideo"));
    harness.StepSeconds(1.1f);
    ASSERT_TRUE(network->IsReady("rewardedVideo"));

    std::vector<ShowResult> results;
    network->Show("rewardedVideo", [&results](ShowResult r) { results.push_back(r); });
    EXPECT_FALSE(network->IsReady("rewardedVideo"));
    // Just over the five seconds of the video, so the close button has replaced the skip button.
    harness.StepSeconds(5.2f);
    harness.Tap("HouseAds/Rewarded/Card/Close");
    // The result arrives once the card is closed, and as a single entry.
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    harness.StepSeconds(1.1f);  // the next one loads by itself
    ASSERT_TRUE(network->IsReady("rewardedVideo"));
    network->Show("rewardedVideo", [&results](ShowResult r) { results.push_back(r); });
    harness.Tap("HouseAds/Rewarded/Card/Skip");
    EXPECT_EQ(results.back(), ShowResult::Skipped);

    // The next load has only just begun after the skip, so the video is not ready. Show reports
    // the failure before it returns, as no time is stepped before the check.
    network->Show("rewardedVideo", [&results](ShowResult r) { results.push_back(r); });
    EXPECT_EQ(results.back(), ShowResult::Failed);  // not ready yet
    // Three shows and three results: each call is answered once, whether the video was finished,
    // skipped or refused.
    EXPECT_EQ(results.size(), 3u);
}

TEST_F(HouseAdsTest, TheVideoNetworkRetriesAnEmptyLoad) {
    settings.fill = false;
    auto network = Video();
    // Long enough for several one-second loads. However many are tried, one that comes back empty
    // must not make the video ready.
    harness.StepSeconds(3.5f);
    EXPECT_FALSE(network->IsReady("rewardedVideo"));
}

TEST(AdsNetworkSettings, ModesOfTheCommandLine) {
    ASSERT_TRUE(AdsNetworkSettings::ForMode("normal"));
    EXPECT_TRUE(AdsNetworkSettings::ForMode("normal")->fill);
    EXPECT_TRUE(AdsNetworkSettings::ForMode("normal")->reachable);
    EXPECT_FALSE(AdsNetworkSettings::ForMode("nofill")->fill);
    EXPECT_TRUE(AdsNetworkSettings::ForMode("nofill")->reachable);
    EXPECT_FALSE(AdsNetworkSettings::ForMode("offline")->reachable);
    // Names are matched exactly, capitals included. An unknown name gives no settings at all and
    // not a default, so the result has to be tested before it is read.
    EXPECT_FALSE(AdsNetworkSettings::ForMode("Normal"));
    EXPECT_FALSE(AdsNetworkSettings::ForMode(""));
}

}  // namespace
}  // namespace platform
