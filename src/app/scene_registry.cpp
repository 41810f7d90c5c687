/*
 * Turns the options' two modes into settings and registers the scenes with a callback that adds
 * the platform services to the boot scene's root.
 */
#include "app/scene_registry.hpp"

#include "app/command_line.hpp"
#include "engine/node.hpp"
#include "platform/ads/ads_network_settings.hpp"
#include "platform/gameservices/game_services_settings.hpp"
#include "services/platform_services.hpp"
#include "startup/game_scenes.hpp"

namespace bunstack {

void RegisterScenes(engine::SceneCatalog& catalog, const Options& options) {
    // The empty opener leaves openRecords unset.
    RegisterScenesWithRecords(catalog, options, {});
}

void RegisterScenesWithRecords(engine::SceneCatalog& catalog, const Options& options,
                               RecordsOpener openRecords) {
    // The command line has already checked both modes.
    const auto ads = platform::AdsNetworkSettings::ForMode(options.adsMode).value();
    auto services = platform::GameServicesSettings::ForMode(options.servicesMode).value();
    services.openRecords = std::move(openRecords);
    // The settings are captured by value, because the callback may run after this function has
    // returned.
    RegisterGameScenes(catalog, [ads, services](engine::Node& bootRoot) {
        AddPlatformServices(bootRoot, PlatformServices::Desktop(*bootRoot.GetWorld(), ads, services));
    });
}

}  // namespace bunstack
