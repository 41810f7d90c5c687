#pragma once

#include "core/callbacks.hpp"
#include "core/singleton.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/sequence.hpp"

#include <cstdint>
#include <string_view>

namespace bunstack {

class MainAdsHelper;
class VideoAdsHelper;

// The persistent front of the two ad networks for rewarded videos: one call
// shows a video from whichever network has one ready, primary first, and the
// screen's reward handler runs later, in the frame loop, once a network has
// reported the reward.
class AdsManager : public engine::Component, public Singleton<AdsManager> {
public:
    enum class VideoAdsResult : std::int32_t {
        Success = 0,          // a rewarded video is being shown
        Fail_NoMovie = 1,     // neither network had a video ready
        Fail_NoInternet = 2,  // the device is offline; nothing was tried
    };

    using VideoAdRewardOnDelegate = Callback;

    static constexpr std::string_view WAIT_REWARD_CALL = "WaitRewardCall";
    static constexpr float REWARD_POLL_SECONDS = 0.1f;

    // Set by the scene.
    engine::Ref<VideoAdsHelper> videoAds;
    engine::Ref<MainAdsHelper> mainAds;
    // A network has reported an earned reward since the current request started.
    bool isRewardPlayed = false;
    // The reward handler of the current request.
    VideoAdRewardOnDelegate callback;

    VideoAdsResult PlayVideoAd(VideoAdRewardOnDelegate rewardCallback);
    bool IsVideoAdAvaliable();

protected:
    void Awake() override;

private:
    engine::Sequence WaitRewardCall();
};

}  // namespace bunstack
