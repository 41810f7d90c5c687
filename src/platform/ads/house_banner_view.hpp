/*
 * Ties a banner to the strip on the shared stage. Visibility reaches the stage only once a load
 * has filled; before that, Show and Hide just record what is wanted.
 */
#pragma once

#include "engine/ref.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/banner_view.hpp"

#include <memory>

namespace platform {

class HouseAdLoad;
class HouseAdStage;

// The house network's banner: the strip of the stage, shown once loaded.
class HouseBannerView final : public BannerView {
public:
    HouseBannerView(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings);
    ~HouseBannerView() override;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    bool IsLoaded() const override { return mLoaded; }

private:
    void Refresh();

    engine::Ref<HouseAdStage> mStage;
    AdsNetworkSettings mSettings;
    std::shared_ptr<HouseAdLoad> mLoad;
    bool mLoaded = false;
    // Starts false, so a filled load shows the strip even if Show was never called.
    bool mHidden = false;
};

}  // namespace platform
