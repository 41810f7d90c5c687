#include "platform/ads/house_banner_view.hpp"

#include "platform/ads/house_ad_stage.hpp"

#include <utility>

namespace platform {

HouseBannerView::HouseBannerView(engine::Ref<HouseAdStage> stage, const AdsNetworkSettings& settings)
    : mStage(std::move(stage)), mSettings(settings) {}

HouseBannerView::~HouseBannerView() {
    if (mLoaded && mStage) mStage->SetBannerVisible(false);
}

void HouseBannerView::Load(const AdRequest& /*request*/) {
    if (!mStage) return;
    // The load is ours: it dies with this banner, so its listener may use `this`.
    mLoad = mStage->StartLoad(mSettings, [this](bool filled) {
        if (!filled) return;
        mLoaded = true;
        Refresh();
        onLoaded();
    });
}

void HouseBannerView::Show() {
    mHidden = false;
    Refresh();
}

void HouseBannerView::Hide() {
    mHidden = true;
    Refresh();
}

void HouseBannerView::Refresh() {
    if (mLoaded && mStage) mStage->SetBannerVisible(!mHidden);
}

}  // namespace platform
