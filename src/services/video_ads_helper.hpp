#pragma once

#include "engine/component.hpp"
#include "platform/ads/video_ad_network.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace bunstack {

// The second ad network's side of the game: rewarded videos of one placement.
class VideoAdsHelper : public engine::Component {
public:
    // deployment.json member holding the network's game id as ciphertext.
    static constexpr std::string_view crypto_android_game_id = "/ads/video_game_id";
    static constexpr std::string_view rewarded_video_id = "rewardedVideo";

    explicit VideoAdsHelper(std::unique_ptr<platform::VideoAdNetwork> network);
    ~VideoAdsHelper() override;

    // Deciphered at every read.
    std::string android_game_id() const;

    void Initialize();
    bool IsAvaliable();
    // False when no video is ready; a video watched to the end reports the
    // reward to the AdsManager, a skipped or failed one nothing.
    bool ShowVideoAd();

protected:
    void Start() override;

private:
    std::unique_ptr<platform::VideoAdNetwork> mNetwork;
};

}  // namespace bunstack
