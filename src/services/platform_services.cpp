/*
 * Builds the desktop versions of the ad networks and game services, then hands them to the
 * components that use them. Desktop creates the bundle and AddPlatformServices takes it apart,
 * moving each network into its component, so a bundle serves one scene root only.
 */
#include "services/platform_services.hpp"

#include "engine/node.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "platform/ads/house_primary_network.hpp"
#include "platform/ads/house_video_network.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "platform/gameservices/desktop_game_services.hpp"
#include "services/ads_manager.hpp"
#include "services/deployment_config.hpp"
#include "services/main_ads_helper.hpp"
#include "services/platform_looks.hpp"
#include "services/video_ads_helper.hpp"

#include <utility>

namespace bunstack {

PlatformServices PlatformServices::Desktop(engine::World& world, const platform::AdsNetworkSettings& ads,
                                           const platform::GameServicesSettings& services) {
    PlatformServices made;
    // The ids come first because the catalog below is built from them; they also stay in the
    // bundle for GameCenter.
    made.ids = GameCenter::Ids::Load(DeploymentConfig::Load(world.GetServices().GetPlatform()));
    made.primaryAds = std::make_unique<platform::HousePrimaryNetwork>(world, ads, PlatformLooks::HouseAds());
    made.videoAds = std::make_unique<platform::HouseVideoNetwork>(world, ads, PlatformLooks::HouseAds());
    made.gameServices = std::make_unique<platform::DesktopGameServices>(
        world, services, PlatformLooks::Catalog(made.ids), PlatformLooks::GameServices());
    return made;
}

// Takes the bundle by value because its pointers are moved out. The video network must not be
// null, or VideoAdsHelper throws while it is being added.
void AddPlatformServices(engine::Node& parent, PlatformServices services) {
    engine::Node& ads = parent.AddChild("AdsManager");
    auto& manager = ads.AddComponent<AdsManager>();
    // The helpers sit on the manager's own node, and the manager is given their addresses here.
    manager.mainAds = &ads.AddComponent<MainAdsHelper>(std::move(services.primaryAds));
    manager.videoAds = &ads.AddComponent<VideoAdsHelper>(std::move(services.videoAds));

    parent.AddChild("GameCenter").AddComponent<GameCenter>(std::move(services.gameServices), services.ids);
}

}  // namespace bunstack
