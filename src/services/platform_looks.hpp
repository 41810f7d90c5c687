#pragma once

#include "platform/ads/house_ad_look.hpp"
#include "platform/gameservices/game_services_catalog.hpp"
#include "platform/gameservices/game_services_look.hpp"
#include "services/game_center.hpp"

namespace bunstack {

// What the desktop stand-ins draw with: the game's UI skin and captions,
// and the achievements and leaderboards the game registers.
class PlatformLooks {
public:
    static platform::HouseAdLook HouseAds();
    static platform::GameServicesLook GameServices();
    static platform::GameServicesCatalog Catalog(const GameCenter::Ids& ids);
};

}  // namespace bunstack
