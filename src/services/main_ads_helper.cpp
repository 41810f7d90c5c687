/*
 * Loads and shows the banner, interstitial and rewarded ads of the primary network. Start
 * initializes the network and requests one ad of each kind. Closed ads are replaced from Update,
 * which reads flags set by the network's events, so a fresh ad is loading for the next request. An
 * earned reward is passed on through a flag on AdsManager.
 */
#include "services/main_ads_helper.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/ads/device_id.hpp"
#include "platform/crypto/crypto.hpp"
#include "services/ads_manager.hpp"
#include "services/deployment_config.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

namespace bunstack {

MainAdsHelper::MainAdsHelper(std::unique_ptr<platform::PrimaryAdNetwork> network)
    : mNetwork(std::move(network)) {
    if (!mNetwork) throw std::invalid_argument("MainAdsHelper needs a primary ad network");
}

MainAdsHelper::~MainAdsHelper() = default;

std::string MainAdsHelper::ConfigValue(std::string_view pointer) const {
    // Goes back to the settings file at each call and throws if the value does not decipher.
    return DeploymentConfig::Decipher(GetWorld().GetServices().GetPlatform(), pointer);
}

std::string MainAdsHelper::appId() const {
    return ConfigValue(crypto_appId);
}

std::string MainAdsHelper::bannerUnitId() const {
    return ConfigValue(crypto_bannerUnitId);
}

std::string MainAdsHelper::interUnitId() const {
    return ConfigValue(crypto_interUnitId);
}

std::string MainAdsHelper::rewardUnitId() const {
    return ConfigValue(crypto_rewardUnitId);
}

void MainAdsHelper::Start() {
    if (IsDestroyRequested()) return;
    // The network is initialized before any ad is created. An id that does not decipher throws out
    // of Start, so the requests after it are not made.
    mNetwork->Initialize(appId());
    RequestBanner(platform::BannerSize::AdaptiveFullWidth, platform::AdPosition::Bottom);
    RequestInterstitial(false);
    CreateAndLoadRewardedAd();
}

void MainAdsHelper::Update(float /*dt*/) {
    // Each flag is cleared before its handler runs, so an event raised during the handler is kept
    // for a later check instead of being wiped.
    if (mInterstitialLoadedForShow) {
        mInterstitialLoadedForShow = false;
        HandleOnAdLoadedForShow();
    }
    if (mInterstitialClosed) {
        mInterstitialClosed = false;
        HandleOnAdClosed();
    }
    if (mRewardedAdClosed) {
        mRewardedAdClosed = false;
        HandleRewardedAdClosed();
    }
}

void MainAdsHelper::RequestBanner(platform::BannerSize size, platform::AdPosition position) {
    // The old banner is destroyed before its successor is created, so two are never held at once.
    mBannerView.reset();
    mBannerView = mNetwork->CreateBanner(bannerUnitId(), size, position);
    // The network shows it by itself once loaded.
    mBannerView->onLoaded.Add([] {});
    mBannerView->Load(platform::AdRequest{});
}

void MainAdsHelper::ShowBanner() {
    if (mBannerView) mBannerView->Show();
}

void MainAdsHelper::HideBanner() {
    if (mBannerView) mBannerView->Hide();
}

void MainAdsHelper::RequestInterstitial(bool isLoadedShow) {
    mInterstitial.reset();
    // Cleared along with the old ad, so that ad's load event cannot cause the new one to be shown
    // before it has loaded.
    mInterstitialLoadedForShow = false;
    mInterstitial = mNetwork->CreateInterstitial(interUnitId());
    // Only a flag is set, because the reaction replaces mInterstitial and would destroy the ad
    // while its own event is still running.
    mInterstitial->onClosed.Add([this] { mInterstitialClosed = true; });
    if (isLoadedShow) mInterstitial->onLoaded.Add([this] { mInterstitialLoadedForShow = true; });
    mInterstitial->Load(platform::AdRequest{});
}

void MainAdsHelper::HandleOnAdClosed() {
    RequestInterstitial(false);
}

void MainAdsHelper::HandleOnAdLoadedForShow() {
    if (mInterstitial) mInterstitial->Show();
}

void MainAdsHelper::ShowInterstitial() {
    if (mInterstitial && mInterstitial->IsLoaded()) {
        mInterstitial->Show();
        return;
    }
    // Replaces the current ad with one that Update shows after its load event.
    RequestInterstitial(true);
}

void MainAdsHelper::CreateAndLoadRewardedAd() {
    // A close still pending from the previous ad is dropped, since the load below already replaces
    // that ad.
    mRewardedAdClosed = false;
    mRewardedAd = mNetwork->CreateRewardedAd(rewardUnitId());
    mRewardedAd->onUserEarnedReward.Add([this](const platform::AdReward&) { HandleUserEarnedReward(); });
    mRewardedAd->onClosed.Add([this] { mRewardedAdClosed = true; });
    mRewardedAd->Load(platform::AdRequest{});
}

// Sets the flag that AdsManager::WaitRewardCall waits for, so the screen's handler runs from that
// sequence and not inside the network's event.
void MainAdsHelper::HandleUserEarnedReward() {
    // The reward's type and amount do not matter: the screen pays its own.
    if (AdsManager* manager = AdsManager::instance()) manager->isRewardPlayed = true;
}

void MainAdsHelper::HandleRewardedAdClosed() {
    CreateAndLoadRewardedAd();
}

bool MainAdsHelper::IsRewardAdAvaliable() {
    if (mRewardedAd && mRewardedAd->IsLoaded()) return true;
    CreateAndLoadRewardedAd();
    return false;
}

bool MainAdsHelper::ShowRewardedAd() {
    // When this is false a new load has already been started, and AdsManager::PlayVideoAd goes on
    // to the second network.
    if (!IsRewardAdAvaliable()) return false;
    mRewardedAd->Show();
    return true;
}

std::string MainAdsHelper::Md5Sum(std::string_view text) {
    return platform::crypto::ToHex(platform::crypto::Md5(platform::crypto::ToBytes(text)));
}

std::string MainAdsHelper::GetHashedDeviceID() {
    std::string hashed = Md5Sum(platform::DeviceId());
    // Only the digits a to f change, for example 0a1f becomes 0A1F. The unsigned char parameter
    // keeps negative values out of std::toupper, which does not accept them.
    std::transform(hashed.begin(), hashed.end(), hashed.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return hashed;
}

}  // namespace bunstack
