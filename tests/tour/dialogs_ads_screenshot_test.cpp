// Pictures of what sits on top of every screen: the message dialog, the quit
// confirmation and the three house adverts, over the lobby in every language,
// and of the play screen under them, drawn by the real SDL renderer off screen.
// BUNSTACK_SHOTS names the folder to keep them in; else the test's own.

#include "core/instance_registry.hpp"
#include "core/text_keys.hpp"
#include "engine/localization.hpp"
#include "engine/localization_language.hpp"
#include "engine/runtime.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "menus/scene_main.hpp"
#include "menus/ui_exit.hpp"
#include "menus/ui_popup.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/gameservices/game_services_settings.hpp"
#include "services/ads_manager.hpp"
#include "services/main_ads_helper.hpp"
#include "services/platform_services.hpp"
#include "support/sdl_game_runtime.hpp"
#include "support/temp_dir.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bunstack::tour_test {
namespace {

namespace fs = std::filesystem;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPastLoadingFrames = 180;
// The house network answers a load within 1.5 s; the overlays fade in after.
constexpr int kAdvertFrames = 150;
// Long enough for any message to finish typing.
constexpr int kTypingFrames = 240;

fs::path ShotDir() {
    if (const char* env = std::getenv("BUNSTACK_SHOTS"); env && *env) return env;
    return test::TestTempDir() / "shots";
}

void AddDesktopServices(engine::Node& bootRoot) {
    AddPlatformServices(bootRoot,
                        PlatformServices::Desktop(*bootRoot.GetWorld(),
                                                  platform::AdsNetworkSettings::ForMode("normal").value(),
                                                  platform::GameServicesSettings::ForMode("normal").value()));
}

class DialogsAndAdvertsScreenshots : public ::testing::TestWithParam<engine::Language> {
protected:
    void SetUp() override {
        InstanceRegistry::ResetAll();
        runtime = test::MakeHeadlessSdlGame(GetParam(), AddDesktopServices);
        runtime->GetWorld().LoadScene(0);
        Frames(kPastLoadingFrames);
    }
    void TearDown() override {
        runtime.reset();
        InstanceRegistry::ResetAll();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
    }
    std::string Text(std::string_view key) const {
        return runtime->GetWorld().GetServices().GetLocalization().Get(key);
    }
    void Shoot(const std::string& what) {
        const fs::path dir = ShotDir();
        fs::create_directories(dir);
        const fs::path png = dir / (what + "_" + std::string(engine::LanguageName(GetParam())) + ".png");
        ASSERT_TRUE(runtime->RawRenderBackend().SaveScreenshot(png)) << png;
        EXPECT_GT(fs::file_size(png), 1000U) << png;
    }

    std::unique_ptr<engine::Runtime> runtime;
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
    TearDown();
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

INSTANTIATE_TEST_SUITE_P(Languages, DialogsAndAdvertsScreenshots,
                         ::testing::Values(engine::Language::English, engine::Language::Korean,
                                           engine::Language::Japanese),
                         [](const auto& info) { return std::string(engine::LanguageName(info.param)); });

}  // namespace
}  // namespace bunstack::tour_test
