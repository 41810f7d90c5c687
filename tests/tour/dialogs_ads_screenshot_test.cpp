// Pictures of what sits on top of every screen: the message dialog, the quit
// confirmation and the three house adverts, over the lobby in every language,
// and of the play screen under them, drawn by the real SDL renderer off screen.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/text_keys.hpp"
#include "data/user_data.hpp"
#include "engine/localization.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_exit.hpp"
#include "menus/ui_popup.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/gameservices/game_services_screens.hpp"
#include "platform/gameservices/game_services_settings.hpp"
#include "services/ads_manager.hpp"
#include "services/game_center.hpp"
#include "services/main_ads_helper.hpp"
#include "services/platform_services.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bunstack::tour_test {
namespace {

// The house network answers a load within 1.5 s; the overlays fade in after.
constexpr int kAdvertFrames = 150;
// Long enough for any message to finish typing.
constexpr int kTypingFrames = 240;
// The desktop services sign in and answer reports within a second or two.
constexpr int kServicesFrames = 240;

void AddDesktopServices(engine::Node& bootRoot) {
    AddPlatformServices(bootRoot,
                        PlatformServices::Desktop(*bootRoot.GetWorld(),
                                                  platform::AdsNetworkSettings::ForMode("normal").value(),
                                                  platform::GameServicesSettings::ForMode("normal").value()));
}

class DialogsAndAdvertsScreenshots : public test::ScreenshotTest {
protected:
    GameScenes::BootServices BootServices() override { return AddDesktopServices; }
    void SetUp() override {
        ScreenshotTest::SetUp();
        BootToLobby();
    }

    std::string Text(std::string_view key) const {
        return runtime->GetWorld().GetServices().GetLocalization().Get(key);
    }
};

TEST_P(DialogsAndAdvertsScreenshots, TheMessageDialogsAreDrawn) {
    UI_Popup* popup = UI_Popup::instance();
    ASSERT_NE(popup, nullptr);
    popup->Open(Text(text_keys::kCommentNoAds), {});
    Frames(kTypingFrames);
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextOnly));
    Shoot("popup");
    popup->OnClose();
    Frames(30);

    popup->OpenWithOkButton(Text(text_keys::kCommentRate), {}, {});
    Frames(kTypingFrames);
    EXPECT_TRUE(popup->IsShown(POPUP_TYPE::TextWithOkButton));
    Shoot("popup_ok");
    popup->OnClose();
    Frames(30);

    UI_Exit* exitDialog = UI_Exit::instance();
    ASSERT_NE(exitDialog, nullptr);
    exitDialog->Exit();
    Frames(30);
    EXPECT_TRUE(exitDialog->IsShown());
    Shoot("exit");
}

TEST_P(DialogsAndAdvertsScreenshots, TheHouseAdvertsAreDrawn) {
    AdsManager* ads = AdsManager::instance();
    ASSERT_NE(ads, nullptr);
    MainAdsHelper* main = ads->mainAds.Get();
    ASSERT_NE(main, nullptr);
    Frames(kAdvertFrames);
    Shoot("ad_banner");

    main->ShowInterstitial();
    Frames(kAdvertFrames);
    Shoot("ad_interstitial");
    ASSERT_NE(main->interstitial(), nullptr);

    // A fresh game for the video, so the interstitial is not in its way.
    ScreenshotTest::TearDown();
    SetUp();
    Frames(kAdvertFrames);
    ASSERT_EQ(AdsManager::instance()->PlayVideoAd({}), AdsManager::VideoAdsResult::Success);
    Frames(60);
    Shoot("ad_rewarded_video");
}

TEST_P(DialogsAndAdvertsScreenshots, ThePlayScreenIsDrawn) {
    Scene_Main* lobby = Scene_Main::instance();
    ASSERT_NE(lobby, nullptr);
    lobby->OnClick_Play();
    Frames(120);
    Shoot("play");
}

TEST_P(DialogsAndAdvertsScreenshots, TheAchievementsAndLeaderboardsScreensAreDrawn) {
    GameCenter* services = GameCenter::instance();
    ASSERT_NE(services, nullptr);
    Frames(kServicesFrames);  // signed in at start
    ASSERT_TRUE(services->isLogin());
    // One goal reached and one score on the board, so both looks show.
    UserData::instance()->SetBestScore(35);
    services->CheckAndReportAchived(GameCenter::Achievement::Best30);
    services->CheckAndReportScore(GameCenter::Leaderboard::BestScore, 35);
    Frames(kServicesFrames);

    services->ShowAchiv();
    Frames(30);
    const platform::GameServicesScreens* screens =
        runtime->GetWorld().FindFirst<platform::GameServicesScreens>(true);
    ASSERT_NE(screens, nullptr);
    ASSERT_TRUE(screens->IsShowing());
    Shoot("services_achievements");

    runtime->GetWorld().FindFirst<platform::GameServicesScreens>(true)->OnClick_Close();
    services->ShowBoard();
    Frames(30);
    Shoot("services_leaderboards");
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogsAndAdvertsScreenshots, ::testing::ValuesIn(test::kEveryLanguage),
                         test::LanguageName);

}  // namespace
}  // namespace bunstack::tour_test
