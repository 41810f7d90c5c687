#include "platform/ads/scripted_banner_view.hpp"

#include <utility>

namespace platform {

ScriptedBannerView::ScriptedBannerView(std::shared_ptr<const ScriptedAdScript> script, std::string unitId,
                                       BannerSize size, AdPosition position)
    : unitId(std::move(unitId)), size(size), position(position), mScript(std::move(script)) {}

void ScriptedBannerView::Load(const AdRequest& request) {
    ++loads;
    lastRequest = request;
    mLoaded = false;
    loadPending = true;
    if (!mScript->holdLoads) FinishLoad(mScript->fill);
}

void ScriptedBannerView::FinishLoad(bool filled) {
    if (!loadPending) return;
    loadPending = false;
    mLoaded = filled;
    if (filled) onLoaded();
}

}  // namespace platform
