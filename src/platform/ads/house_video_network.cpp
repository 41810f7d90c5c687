/*
 * Keeps one video loaded and plays it on request. Initialize gets the stage and starts the first
 * load, the load's callback sets mReady, Show spends it, and the closing callback starts the next
 * load, so callers never ask for loads themselves. The outcome of a show goes to the handler given
 * with it.
 */
#include "platform/ads/house_video_network.hpp"

#include "engine/log.hpp"
#include "engine/platform.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseVideoNetwork::HouseVideoNetwork(engine::World& world, AdsNetworkSettings settings, HouseAdLook look)
    : mWorld(world), mSettings(settings), mLook(std::move(look)) {}

void HouseVideoNetwork::Initialize(std::string_view gameId) {
    mGameId = std::string(gameId);
    if (!mSettings.reachable) {
        if (engine::Platform* device = mWorld.GetServices().platform) device->SetReachable(false);
    }
    mStage = HouseAdStage::Ensure(mWorld, mLook);
    LoadNext();
}

void HouseVideoNetwork::LoadNext() {
    mReady = false;
    if (!mStage) return;
    // The load is ours, so its listener may use `this`.
    mLoad = mStage->StartLoad(mSettings, [this](bool filled) {
        mReady = filled;
        // An empty load asks for another, so mReady stays false until one fills.
        if (!filled) LoadNext();
    });
}

bool HouseVideoNetwork::IsReady(std::string_view /*placement*/) {
    return mReady;
}

void HouseVideoNetwork::Show(std::string_view placement, ResultHandler handler) {
    if (!mReady || !mStage) {
        if (handler) handler(ShowResult::Failed);
        return;
    }
    const std::weak_ptr<const bool> life = mLife;
    HouseAdStage::RewardedListener listener;
    listener.closed = [this, life, handler](bool earned) {
        // The handler is captured by value and runs even if the network is gone. Life is checked
        // after it, because only LoadNext needs the network and the handler itself might destroy
        // it.
        if (handler) handler(earned ? ShowResult::Finished : ShowResult::Skipped);
        if (life.lock()) LoadNext();
    };
    if (!mStage->ShowRewarded(mSettings.rewardSeconds, std::move(listener))) {
        engine::LogDebug("house video '{}' not shown: the screen is covered", placement);
        // The video was not used up: mReady stays true, so a later Show can try again.
        if (handler) handler(ShowResult::Failed);
        return;
    }
    mReady = false;
}

}  // namespace platform
