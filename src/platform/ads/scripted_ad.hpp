#pragma once

#include "platform/ads/ad_types.hpp"
#include "platform/ads/scripted_ad_script.hpp"

#include <memory>
#include <string>

namespace platform {

// What the scripted adverts share: loads that come back as the script says
// (at once, or when the test finishes them) and the record of what they
// were asked.
template <typename Interface>
class ScriptedAd : public Interface {
public:
    void Load(const AdRequest& request) override;
    bool IsLoaded() const override { return mLoaded; }
    // Completes a held load.
    void FinishLoad(bool filled);

    // Expires with this object, so the network can tell the live ones.
    std::weak_ptr<const bool> Life() const { return mLife; }

    std::string unitId;
    int loads = 0;
    bool loadPending = false;
    AdRequest lastRequest;

protected:
    ScriptedAd(std::shared_ptr<const ScriptedAdScript> script, std::string unitId);

    const ScriptedAdScript& Script() const { return *mScript; }
    // A load came back with an advert.
    virtual void OnFilled() {}
    // Uses the loaded advert up; false when there was none.
    bool TakeLoaded();

private:
    std::shared_ptr<const ScriptedAdScript> mScript;
    std::shared_ptr<const bool> mLife = std::make_shared<const bool>(true);
    bool mLoaded = false;
};

}  // namespace platform
