#pragma once

#include "engine/ref.hpp"
#include "platform/ads/ad_types.hpp"
#include "platform/ads/ads_network_settings.hpp"

#include <memory>
#include <string_view>

namespace platform {

class HouseAdLoad;
class HouseAdStage;

// What the house interstitial and rewarded video share: a load on the
// stage, and a show that uses the load up unless the screen is covered.
template <typename Interface>
class HouseFullScreenAd : public Interface {
public:
    void Load(const AdRequest& request) final;
    bool IsLoaded() const final { return mLoaded; }
    void Show() final;

protected:
    // `kind` names the advert in the log.
    HouseFullScreenAd(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings,
                      std::string_view kind);

    const AdsNetworkSettings& Settings() const { return mSettings; }
    // A load came back with an advert.
    virtual void OnFilled() {}
    // Puts the advert on the stage; false while the screen is covered. The
    // stage may close it after this object is gone, so its listeners look
    // at `life` first.
    virtual bool Present(HouseAdStage& stage, std::weak_ptr<const bool> life) = 0;

private:
    engine::Ref<HouseAdStage> mStage;
    AdsNetworkSettings mSettings;
    std::string_view mKind;
    std::shared_ptr<HouseAdLoad> mLoad;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
