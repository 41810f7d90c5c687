/*
 * Checks that the deployment settings shipped with the game can be read and deciphered, and that
 * bad ones fail with a useful message. Load reads the settings from the platform's assets folder,
 * and Decipher takes a pointer to a member and returns its plain text. The failure tests build a
 * broken document or an empty folder and look for the member or file name in the exception.
 */
#include "services/deployment_config.hpp"

#include "engine/platform.hpp"
#include "engine/services/temp_dir.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "services/facebook_manager.hpp"
#include "services/game_center.hpp"
#include "services/main_ads_helper.hpp"
#include "services/rate_manager.hpp"
#include "services/video_ads_helper.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace bunstack {
namespace {

// Uses the default assets folder, so the tests read the real settings file and notice when an
// entry in it is broken.
engine::Platform ShippedPlatform() {
    engine::PlatformSettings settings;
    settings.assetsDir = test::Harness::DefaultAssetsDir();
    settings.recordLinksOnly = true;
    return engine::Platform(settings);
}

TEST(DeploymentConfig, EveryShippedCiphertextDeciphers) {
    const engine::Platform device = ShippedPlatform();
    const platform::DeploymentSettings settings = DeploymentConfig::Load(device);
    const std::string_view ids[] = {MainAdsHelper::crypto_appId, MainAdsHelper::crypto_bannerUnitId,
                                    MainAdsHelper::crypto_interUnitId, MainAdsHelper::crypto_rewardUnitId,
                                    VideoAdsHelper::crypto_android_game_id};
    for (std::string_view pointer : ids) {
        SCOPED_TRACE(pointer);
        const std::string plain = DeploymentConfig::Decipher(settings, pointer);
        EXPECT_FALSE(plain.empty());
        EXPECT_NE(plain, settings.GetString(pointer));  // stored enciphered, not as itself
    }
    for (std::string_view pointer :
         {RateManager::crypto_appStoreUrl, FacebookManager::crypto_facebookPageUrl}) {
        SCOPED_TRACE(pointer);
        // A link that deciphers to garbage would be non-empty too, so these are tested for being
        // openable instead.
        EXPECT_TRUE(engine::Platform::IsOpenableLink(DeploymentConfig::Decipher(settings, pointer)));
    }
}

TEST(DeploymentConfig, TheGameServicesIdsAreSevenDistinctStrings) {
    const GameCenter::Ids ids = GameCenter::Ids::Load(DeploymentConfig::Load(ShippedPlatform()));
    std::set<std::string> distinct(ids.achievements.begin(), ids.achievements.end());
    distinct.insert(ids.leaderboards.begin(), ids.leaderboards.end());
    // A set drops repeats, so one id used twice would leave six.
    EXPECT_EQ(distinct.size(), 7u);
    // Needed besides the size, because a single empty id would still count as one of the seven.
    EXPECT_EQ(distinct.count(""), 0u);
}

TEST(DeploymentConfig, AValueThatDoesNotDecipherFailsNamingItsMember) {
    const platform::DeploymentSettings shipped = DeploymentConfig::Load(ShippedPlatform());
    // Valid Base64 around sixteen equal bytes, so decoding succeeds and the failure has to come
    // from the deciphering after it.
    const std::string garbled = platform::crypto::Base64Encode(std::vector<std::uint8_t>(16, 0x42));
    // The salt and password are the shipped ones, so only the values are at fault. The three
    // pointers meet three cases: a value that decodes but does not decipher, one with characters
    // outside Base64, and a member that is absent.
    const nlohmann::json document = {
        {"cipher",
         {{"salt", shipped.GetString("/cipher/salt")}, {"password", shipped.GetString("/cipher/password")}}},
        {"ads", {{"app_id", garbled}, {"banner_unit_id", "not base64!"}}}};
    const platform::DeploymentSettings settings(document, "broken.json");
    for (std::string_view pointer : {MainAdsHelper::crypto_appId, MainAdsHelper::crypto_bannerUnitId,
                                     MainAdsHelper::crypto_rewardUnitId}) {
        SCOPED_TRACE(pointer);
        try {
            DeploymentConfig::Decipher(settings, pointer);
            // Reached only if nothing was thrown. FAIL returns from the test, so the remaining
            // pointers are then not tried.
            FAIL() << "expected a failure";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(pointer), std::string::npos) << error.what();
        }
    }
}

TEST(DeploymentConfig, AMissingFileFailsNamingIt) {
    bunstack_test::TempDir dir;
    engine::PlatformSettings settings;
    settings.assetsDir = dir.Path();
    const engine::Platform device(settings);
    try {
        // This overload takes the platform and loads the file itself, so the missing file surfaces
        // here.
        DeploymentConfig::Decipher(device, MainAdsHelper::crypto_appId);
        FAIL() << "expected a failure";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find(DeploymentConfig::FileOf(device).string()),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace bunstack
