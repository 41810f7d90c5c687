#pragma once

#include "platform/ads/banner_view.hpp"
#include "platform/ads/scripted_ad.hpp"

#include <memory>
#include <string>

namespace platform {

// A banner a test drives; it records what it was asked.
class ScriptedBannerView final : public ScriptedAd<BannerView> {
public:
    ScriptedBannerView(std::shared_ptr<const ScriptedAdScript> script, std::string unitId, BannerSize size,
                       AdPosition position);

    void Show() override { visible = true; }
    void Hide() override { visible = false; }

    BannerSize size;
    AdPosition position;
    bool visible = true;

private:
    void OnFilled() override { onLoaded(); }
};

}  // namespace platform
