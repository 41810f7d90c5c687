/*
 * Passes the script and unit id to the shared scripted base and records the size and position
 * asked for.
 */
#include "platform/ads/scripted_banner_view.hpp"

#include <utility>

namespace platform {

ScriptedBannerView::ScriptedBannerView(std::shared_ptr<const ScriptedAdScript> script, std::string unitId,
                                       BannerSize size, AdPosition position)
    : ScriptedAd(std::move(script), std::move(unitId)), size(size), position(position) {}

}  // namespace platform
