#include "services/ads_manager.hpp"

#include "core/persistent.hpp"
#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "services/main_ads_helper.hpp"
#include "services/video_ads_helper.hpp"

#include <utility>

namespace bunstack {

void AdsManager::Awake() {
    if (!RegisterOrDestroy(*this)) return;
    KeepAcrossScenes(*this);
}

AdsManager::VideoAdsResult AdsManager::PlayVideoAd(VideoAdRewardOnDelegate rewardCallback) {
    if (!GetWorld().GetServices().GetPlatform().IsReachable()) return VideoAdsResult::Fail_NoInternet;

    isRewardPlayed = false;
    callback = std::move(rewardCallback);
    // One wait at a time, so each earned reward calls the current handler once.
    StopSequence(WAIT_REWARD_CALL);
    StartSequence(std::string(WAIT_REWARD_CALL), WaitRewardCall());

    if ((mainAds && mainAds->ShowRewardedAd()) || (videoAds && videoAds->ShowVideoAd())) {
        return VideoAdsResult::Success;
    }
    // The wait keeps running until the next request ends it.
    engine::LogDebug("VideoAdsResult.Fail_NoMovie");
    return VideoAdsResult::Fail_NoMovie;
}

bool AdsManager::IsVideoAdAvaliable() {
    if (mainAds && mainAds->IsRewardAdAvaliable()) return true;
    return videoAds && videoAds->IsAvaliable();
}

engine::Sequence AdsManager::WaitRewardCall() {
    co_await engine::Until{[this] { return isRewardPlayed; }, REWARD_POLL_SECONDS};
    // The handler may start the next request, which replaces `callback`.
    const VideoAdRewardOnDelegate handler = callback;
    if (handler) handler();
}

}  // namespace bunstack
