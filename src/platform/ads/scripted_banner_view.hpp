#pragma once

#include "platform/ads/banner_view.hpp"
#include "platform/ads/scripted_ad_script.hpp"

#include <memory>
#include <string>

namespace platform {

// A banner a test drives; it records what it was asked.
class ScriptedBannerView final : public BannerView {
public:
    ScriptedBannerView(std::shared_ptr<const ScriptedAdScript> script, std::string unitId, BannerSize size,
                       AdPosition position);

    void Load(const AdRequest& request) override;
    void Show() override { visible = true; }
    void Hide() override { visible = false; }
    bool IsLoaded() const override { return mLoaded; }

    // Completes a held load.
    void FinishLoad(bool filled);

    std::string unitId;
    BannerSize size;
    AdPosition position;
    int loads = 0;
    bool loadPending = false;
    bool visible = true;
    AdRequest lastRequest;

    // Expires with this object, so the network can tell the live ones.
    std::weak_ptr<const bool> Life() const { return mLife; }

private:
    std::shared_ptr<const ScriptedAdScript> mScript;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
