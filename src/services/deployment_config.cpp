/*
 * Reads the deployment settings from the assets folder and deciphers single values out of them on
 * request. Each lookup takes a pointer into the settings, derives the configuration key from those
 * same settings and returns the plain text. CheckEnciphered runs the same path over a fixed list,
 * so a bad value shows up before a service asks for it.
 */
#include "services/deployment_config.hpp"

#include "data/crypto_util.hpp"
#include "engine/platform.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "services/facebook_manager.hpp"
#include "services/main_ads_helper.hpp"
#include "services/rate_manager.hpp"
#include "services/video_ads_helper.hpp"

#include <array>

namespace bunstack {

std::filesystem::path DeploymentConfig::FileOf(const engine::Platform& device) {
    return device.AssetsDir() / FILE;
}

platform::DeploymentSettings DeploymentConfig::Load(const engine::Platform& device) {
    return platform::DeploymentSettings::Load(FileOf(device));
}

namespace {

CryptoUtil::Bytes ConfigKeyOf(const platform::DeploymentSettings& settings) {
    CryptoUtil::Secrets secrets = CryptoUtil::LoadSecrets(settings);
    return CryptoUtil::ConfigKey(secrets);
}

std::string DecipherUnder(const platform::DeploymentSettings& settings, const CryptoUtil::Bytes& key,
                          std::string_view pointer) {
    // Read outside the try block, so an error from GetString itself passes through without the
    // wrapping below.
    const std::string cipherText = settings.GetString(pointer);
    try {
        return CryptoUtil::Decrypt(cipherText, key).Get();
    } catch (const platform::crypto::CryptoError& error) {
        // Rethrown as the same type, so handlers for CryptoError still match, now with the pointer
        // and the source name in the message.
        throw platform::crypto::CryptoError("configuration value " + std::string(pointer) + " in " +
                                            settings.SourceName() + " does not decipher: " + error.what());
    }
}

}  // namespace

std::string DeploymentConfig::Decipher(const platform::DeploymentSettings& settings,
                                       std::string_view pointer) {
    return DecipherUnder(settings, ConfigKeyOf(settings), pointer);
}

std::string DeploymentConfig::Decipher(const engine::Platform& device, std::string_view pointer) {
    // Loads the settings again for each call; with several values to read, load once and use the
    // other overload.
    return Decipher(Load(device), pointer);
}

void DeploymentConfig::CheckEnciphered(const platform::DeploymentSettings& settings) {
    // A new enciphered member has to be added here as well, or it is first deciphered when its
    // service reads it.
    constexpr std::array kEnciphered = {
        MainAdsHelper::crypto_appId,
        MainAdsHelper::crypto_bannerUnitId,
        MainAdsHelper::crypto_interUnitId,
        MainAdsHelper::crypto_rewardUnitId,
        VideoAdsHelper::crypto_android_game_id,
        RateManager::crypto_appStoreUrl,
        FacebookManager::crypto_facebookPageUrl,
    };
    // Derived once and shared by all the values in the list. The first one that fails throws and
    // ends the loop.
    const CryptoUtil::Bytes key = ConfigKeyOf(settings);
    for (const std::string_view pointer : kEnciphered) DecipherUnder(settings, key, pointer);
}

}  // namespace bunstack
