#pragma once

#include "engine/ref.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/house_ad_look.hpp"
#include "platform/ads/video_ad_network.hpp"

#include <memory>
#include <string>

namespace engine {
class World;
}

namespace platform {

class HouseAdLoad;
class HouseAdStage;

// The desktop second network: one house video kept ready for any placement,
// shown on the world's HouseAdStage. After each show, and after a load that
// came back empty, it loads the next one.
class HouseVideoNetwork final : public VideoAdNetwork {
public:
    HouseVideoNetwork(engine::World& world, AdsNetworkSettings settings, HouseAdLook look);

    void Initialize(std::string_view gameId) override;
    bool IsReady(std::string_view placement) override;
    void Show(std::string_view placement, ResultHandler handler) override;

    const std::string& GameId() const { return mGameId; }

private:
    void LoadNext();

    engine::World& mWorld;
    AdsNetworkSettings mSettings;
    HouseAdLook mLook;
    engine::Ref<HouseAdStage> mStage;
    std::shared_ptr<HouseAdLoad> mLoad;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    std::string mGameId;
    bool mReady = false;
};

}  // namespace platform
