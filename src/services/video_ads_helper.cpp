/*
 * Connects the rewarded video network to the game: Start initializes it with the deciphered game
 * id, and ShowVideoAd plays a video and flags the reward on the AdsManager.
 */
#include "services/video_ads_helper.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "services/ads_manager.hpp"
#include "services/deployment_config.hpp"

#include <stdexcept>
#include <utility>

namespace bunstack {

VideoAdsHelper::VideoAdsHelper(std::unique_ptr<platform::VideoAdNetwork> network)
    : mNetwork(std::move(network)) {
    // Refusing null here lets the other methods use mNetwork without a check.
    if (!mNetwork) throw std::invalid_argument("VideoAdsHelper needs a video ad network");
}

VideoAdsHelper::~VideoAdsHelper() = default;

std::string VideoAdsHelper::android_game_id() const {
    return DeploymentConfig::Decipher(GetWorld().GetServices().GetPlatform(), crypto_android_game_id);
}

void VideoAdsHelper::Start() {
    // A component already due for destruction must not start up the network.
    if (IsDestroyRequested()) return;
    Initialize();
}

void VideoAdsHelper::Initialize() {
    mNetwork->Initialize(android_game_id());
}

bool VideoAdsHelper::IsAvaliable() {
    return mNetwork->IsReady(rewarded_video_id);
}

bool VideoAdsHelper::ShowVideoAd() {
    if (!IsAvaliable()) return false;
    // True only means that the video was requested; the reward comes later through this callback.
    // It captures nothing and looks the manager up when it runs, so it does not depend on this
    // helper still existing.
    mNetwork->Show(rewarded_video_id, [](platform::ShowResult result) {
        if (result != platform::ShowResult::Finished) return;
        if (AdsManager* manager = AdsManager::instance()) manager->isRewardPlayed = true;
    });
    return true;
}

}  // namespace bunstack
