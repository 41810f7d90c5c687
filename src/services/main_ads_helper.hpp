#pragma once

#include "engine/component.hpp"
#include "platform/ads/primary_ad_network.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace bunstack {

// The primary ad network's side of the game: a banner at the bottom for as
// long as the game runs, interstitials when a screen asks, and rewarded ads.
// The network's events only raise flags here; Update acts on them.
class MainAdsHelper : public engine::Component {
public:
    // deployment.json members holding the ids as ciphertext.
    static constexpr std::string_view crypto_appId = "/ads/app_id";
    static constexpr std::string_view crypto_bannerUnitId = "/ads/banner_unit_id";
    static constexpr std::string_view crypto_interUnitId = "/ads/interstitial_unit_id";
    static constexpr std::string_view crypto_rewardUnitId = "/ads/rewarded_unit_id";

    explicit MainAdsHelper(std::unique_ptr<platform::PrimaryAdNetwork> network);
    ~MainAdsHelper() override;

    // Deciphered at every read.
    std::string appId() const;
    std::string bannerUnitId() const;
    std::string interUnitId() const;
    std::string rewardUnitId() const;

    void RequestBanner(platform::BannerSize size, platform::AdPosition position);
    void ShowBanner();
    void HideBanner();

    void RequestInterstitial(bool isLoadedShow);
    // Shows the loaded interstitial, or loads one and shows it once loaded.
    void ShowInterstitial();

    void CreateAndLoadRewardedAd();
    // True when the rewarded ad has loaded; otherwise starts a new load.
    bool IsRewardAdAvaliable();
    bool ShowRewardedAd();

    // MD5 of the device id, upper case.
    static std::string GetHashedDeviceID();
    // MD5 of the UTF-8 bytes as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view text);

    platform::BannerView* bannerView() const { return mBannerView.get(); }
    platform::InterstitialAd* interstitial() const { return mInterstitial.get(); }
    platform::RewardedAd* rewardedAd() const { return mRewardedAd.get(); }

protected:
    void Start() override;
    void Update(float dt) override;

private:
    std::string ConfigValue(std::string_view pointer) const;
    void HandleOnAdClosed();
    void HandleOnAdLoadedForShow();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();

    std::unique_ptr<platform::PrimaryAdNetwork> mNetwork;
    // Declared after the network: they go before it.
    std::unique_ptr<platform::BannerView> mBannerView;
    std::unique_ptr<platform::InterstitialAd> mInterstitial;
    std::unique_ptr<platform::RewardedAd> mRewardedAd;
    bool mInterstitialClosed = false;
    bool mInterstitialLoadedForShow = false;
    bool mRewardedAdClosed = false;
};

}  // namespace bunstack
