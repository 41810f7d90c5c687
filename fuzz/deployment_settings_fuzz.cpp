// Feeds arbitrary bytes to the deployment settings reader as the text of the
// settings file, then reads every member the game reads. Each read either
// answers or is refused with the documented exceptions (runtime_error, which
// includes the cipher's errors, and invalid_argument for a salt of the wrong
// length); anything else escaping is a fault.

#include "data/crypto_util.hpp"
#include "engine/json.hpp"
#include "fuzz_support.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "services/deployment_config.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

constexpr std::string_view kEnciphered[] = {
    "/ads/app_id",        "/ads/banner_unit_id", "/ads/interstitial_unit_id", "/ads/rewarded_unit_id",
    "/ads/video_game_id", "/links/app_store",    "/links/facebook_page",
};
constexpr std::string_view kPlain[] = {
    "/game_services/LB_BEST_SCORE", "/game_services/ACH_FOOD_BOOK", "/", "", "/ads/~1", "/links/0", "bad",
};

template <typename Read>
void Refusable(Read read) {
    try {
        read();
    } catch (const std::runtime_error&) {
    } catch (const std::invalid_argument&) {
    }
}

std::optional<platform::DeploymentSettings> Parse(std::string_view text) {
    try {
        return platform::DeploymentSettings(engine::ParseJson(text, "fuzz.json"), "fuzz.json");
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    fuzzing::SilenceLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::optional<platform::DeploymentSettings> settings =
        Parse(std::string_view(reinterpret_cast<const char*>(bytes), size));
    if (!settings) return 0;

    Refusable([&] { (void)settings->GetBytes("/guard_key"); });
    Refusable([&] {
        bunstack::CryptoUtil::Secrets secrets = bunstack::CryptoUtil::LoadSecrets(*settings);
        fuzzing::Check(secrets.salt.size() == bunstack::CryptoUtil::SALT_SIZE,
                       "a salt of the wrong size loaded");
        fuzzing::Check(bunstack::CryptoUtil::ConfigKey(secrets).size() == 32, "a key that is not 32 bytes");
    });
    for (std::string_view pointer : kEnciphered) {
        Refusable([&] { (void)bunstack::DeploymentConfig::Decipher(*settings, pointer); });
    }
    for (std::string_view pointer : kPlain) {
        const bool present = settings->Has(pointer);
        Refusable([&] {
            (void)settings->GetString(pointer);
            fuzzing::Check(present, "a member read that Has() denies");
        });
    }
    return 0;
}
