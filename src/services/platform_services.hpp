#pragma once

#include "platform/ads/ads_network_settings.hpp"
#include "platform/ads/primary_ad_network.hpp"
#include "platform/ads/video_ad_network.hpp"
#include "platform/gameservices/game_services.hpp"
#include "platform/gameservices/game_services_settings.hpp"
#include "services/game_center.hpp"

#include <memory>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace bunstack {

// The outside world the services talk to: the two ad networks and the game
// services, with the identifiers the game registered there.
struct PlatformServices {
    std::unique_ptr<platform::PrimaryAdNetwork> primaryAds;
    std::unique_ptr<platform::VideoAdNetwork> videoAds;
    std::unique_ptr<platform::GameServices> gameServices;
    GameCenter::Ids ids;

    // The desktop stand-ins (house adverts, local game services), set up as
    // the command line says; the ids come from the deployment settings.
    static PlatformServices Desktop(engine::World& world, const platform::AdsNetworkSettings& ads,
                                    const platform::GameServicesSettings& services);
};

// Adds the boot scene's service singletons under `parent` (the scene root):
// "AdsManager" with its MainAdsHelper and VideoAdsHelper, and "GameCenter".
void AddPlatformServices(engine::Node& parent, PlatformServices services);

}  // namespace bunstack
