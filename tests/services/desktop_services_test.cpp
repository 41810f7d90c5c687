/*
 * Runs the ads and game services on their desktop implementations, from the boot scene to the
 * nodes a player would see. Boot picks the settings by mode name, builds a scene with the profile
 * and the services, and loads the user data. The tests then step time, since banners, countdowns,
 * sign-in and score reports take effect over frames, and read the results from nodes, preferences
 * and the records file.
 */
#include "core/instance_registry.hpp"
#include "data/user_data.hpp"
#include "data/user_data_component.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/services/temp_dir.hpp"
#include "engine/world.hpp"
#include "platform/gameservices/desktop_game_services.hpp"
#include "platform/gameservices/game_services_records.hpp"
#include "services/ads_manager.hpp"
#include "services/game_center.hpp"
#include "services/platform_services.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bunstack {
namespace {

// The game's services on the desktop stand-ins, as the executable runs them.
class DesktopServicesTest : public ::testing::Test {
protected:
    ~DesktopServicesTest() override {
        // Members are destroyed only after this body, so the harness is reset by hand to take its
        // world down before the registry is cleared. Clearing it keeps instances from reaching the
        // next test.
        harness.reset();
        InstanceRegistry::ResetAll();
    }

    void Boot(std::string_view adsMode = "normal", std::string_view servicesMode = "normal") {
        // The settings are stored before the harness boots because the scene callback reads them
        // through this. The result is dereferenced unchecked, so the mode must be one that ForMode
        // knows.
        ads = *platform::AdsNetworkSettings::ForMode(adsMode);
        services = *platform::GameServicesSettings::ForMode(servicesMode);
        // Keeps the records in the test's own temporary folder, so scores from one test are not
        // found by another.
        services.recordsFile = dir / "gameservices.sqlite3";
        harness = std::make_unique<test::Harness>([this](engine::SceneCatalog& catalog) {
            catalog.Register("Boot", [this](engine::Scene& scene) {
                scene.Root().AddChild("Profile").AddComponent<UserDataComponent>(
                    std::vector<std::uint8_t>(32, 1));
                AddPlatformServices(scene.Root(),
                                    PlatformServices::Desktop(*scene.GetWorld(), ads, services));
            });
        });
        harness->Boot("Boot");
        // Possible only after the boot, which creates the component that holds the user data.
        UserData::instance()->Load();
    }
    // Reads the node's own active flag, so a hidden parent does not count.
    bool Shown(const std::string& path) const { return harness->Node(path).ActiveSelf(); }

    bunstack_test::TempDir dir;
    platform::AdsNetworkSettings ads;
    platform::GameServicesSettings services;
    // Declared last, so it is destroyed before the settings and the folder that its services use.
    std::unique_ptr<test::Harness> harness;
};

TEST_F(DesktopServicesTest, TheBannerComesUpAndARewardedVideoPaysOnceAfterItsCountdown) {
    Boot();
    harness->StepSeconds(1.6f);
    EXPECT_TRUE(Shown("HouseAds/Banner"));

    int paid = 0;
    const auto result = AdsManager::instance()->PlayVideoAd(Callback::FromFunction([&paid] { ++paid; }));
    ASSERT_EQ(result, AdsManager::VideoAdsResult::Success);
    ASSERT_TRUE(Shown("HouseAds/Rewarded"));
    harness->StepSeconds(5.2f);
    EXPECT_EQ(paid, 1);  // paid once the countdown ran out, before closing
    harness->Tap("HouseAds/Rewarded/Card/Close");
    // Time for a second payment to appear if closing the ad raised another reward.
    harness->StepSeconds(2.0f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(Shown("HouseAds/Rewarded"));
}

TEST_F(DesktopServicesTest, TheAdsModesAnswerAsTheGameExpects) {
    struct Case {
        const char* mode;
        AdsManager::VideoAdsResult result;
        bool banner;
    };
    const Case cases[] = {{"nofill", AdsManager::VideoAdsResult::Fail_NoMovie, false},
                          {"offline", AdsManager::VideoAdsResult::Fail_NoInternet, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Boot(c.mode);
        harness->StepSeconds(3.0f);
        EXPECT_EQ(Shown("HouseAds/Banner"), c.banner);
        EXPECT_EQ(AdsManager::instance()->PlayVideoAd(Callback::FromFunction([] {})), c.result);
        // Takes the old world down before the next Boot; assigning over it would build the new
        // harness while the old one still existed.
        harness.reset();
        InstanceRegistry::ResetAll();
    }
}

TEST_F(DesktopServicesTest, ANewBestScoreReachesTheLocalLeaderboardAfterSignIn) {
    Boot();
    GameCenter& center = *GameCenter::instance();
    center.Login();
    // Signing in is not immediate, so the state is read only after some frames.
    harness->StepSeconds(0.5f);
    ASSERT_TRUE(center.isLogin());

    ASSERT_TRUE(UserData::instance()->Renew_BestScore(31));
    harness->StepSeconds(0.5f);
    // A best score of 31 is noted as reported for the board and marks Achiv4, but leaves Achiv5 at
    // 0.
    EXPECT_EQ(harness->Prefs().GetInt("Board1"), 31);
    EXPECT_EQ(harness->Prefs().GetInt("Achiv4"), 1);
    EXPECT_EQ(harness->Prefs().GetInt("Achiv5"), 0);
    // The cast to a reference throws if another implementation is in use, so the records read next
    // are surely the desktop ones.
    const auto& desktop = dynamic_cast<const platform::DesktopGameServices&>(center.Services());
    EXPECT_EQ(desktop.Records()->BestScore(center.Id(GameCenter::Leaderboard::BestScore)), 31);

    center.ShowBoard();
    EXPECT_TRUE(Shown("GameServices/Screen"));
}

TEST_F(DesktopServicesTest, OfflineServicesReportNothingAndOpenNoScreen) {
    Boot("normal", "offline");
    GameCenter& center = *GameCenter::instance();
    center.ShowAchiv();
    harness->StepSeconds(0.5f);
    EXPECT_FALSE(center.isLogin());
    EXPECT_FALSE(Shown("GameServices/Screen"));
    UserData::instance()->Renew_BestScore(40);
    harness->StepSeconds(0.5f);
    // The new best of 40 is not noted as reported, whereas the signed-in test finds its score
    // under the same key.
    EXPECT_EQ(harness->Prefs().GetInt("Board1"), 0);
}

}  // namespace
}  // namespace bunstack
