/*
 * Decides when to ask for a rating and opens the store page, keeping the rated flag and the
 * counter in the preference store. Each call fetches the store through RunningServices, so all but
 * IsPromptCount throw when no world is running.
 */
#include "services/rate_manager.hpp"

#include "data/pref_keys.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/services.hpp"
#include "services/deployment_config.hpp"
#include "services/running_world.hpp"

namespace bunstack {

namespace {

engine::Prefs& Prefs() {
    return RunningServices("RateManager").GetPrefs();
}

engine::Platform& Device() {
    return RunningServices("RateManager").GetPlatform();
}

}  // namespace

bool RateManager::isRated() {
    return Prefs().GetInt(PrefKeys::Rate().name, 0) != 0;
}

void RateManager::SetIsRated(bool rated) {
    Prefs().SetInt(PrefKeys::Rate().name, rated ? 1 : 0);
}

int RateManager::rateCount() {
    return Prefs().GetInt(PrefKeys::RateCount().name, 0);
}

void RateManager::SetRateCount(int count) {
    Prefs().SetInt(PrefKeys::RateCount().name, count);
}

bool RateManager::IsPromptCount(int count) {
    // After 15 the next prompts are at 24, 32 and 40; 16 is a multiple of 8 but falls below the
    // limit of 17.
    return count == 2 || count == 7 || count == 15 || (count >= 17 && count % 8 == 0);
}

bool RateManager::showRatePopup() {
    if (isRated()) return false;
    return IsPromptCount(rateCount());
}

std::string RateManager::appStoreUrl() {
    return DeploymentConfig::Decipher(Device(), crypto_appStoreUrl);
}

void RateManager::Open() {
    // Set before the link is tried, so showRatePopup stays false afterwards even if the link is
    // refused.
    SetIsRated(true);
    const std::string url = appStoreUrl();
    if (!Device().OpenLink(url)) engine::LogWarning("the store page link was refused: {}", url);
}

}  // namespace bunstack
