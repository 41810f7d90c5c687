#pragma once

#include "engine/node.hpp"
#include "flow/flow_fixture.hpp"
#include "platform/ads/scripted_primary_network.hpp"
#include "platform/ads/scripted_video_network.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "services/platform_services.hpp"
#include "startup/game_scenes.hpp"

#include <cstddef>
#include <memory>
#include <string>

namespace bunstack::flow_test {

// The doubles the booted game talks to, reachable while the boot scene owns them.
struct ScriptedDoubles {
    platform::ScriptedPrimaryAdNetwork* primary = nullptr;
    platform::ScriptedVideoAdNetwork* video = nullptr;
    platform::ScriptedGameServices* services = nullptr;
};

// Whether the achievements and leaderboards get ids of their own, so a report
// says which one it was (the deployment's ids are empty in tests).
enum class ServiceIds { Deployment, Named };

// The whole game on scripted ad networks and signed-in game services, with
// stand-ins for the screens the game does not have.
inline void RegisterScriptedGame(engine::SceneCatalog& catalog, ScriptedDoubles& doubles,
                                 ServiceIds ids = ServiceIds::Deployment) {
    RegisterGameScenes(catalog, [&doubles, ids](engine::Node& bootRoot) {
        PlatformServices services;
        auto primary = std::make_unique<platform::ScriptedPrimaryAdNetwork>();
        auto video = std::make_unique<platform::ScriptedVideoAdNetwork>();
        auto center = std::make_unique<platform::ScriptedGameServices>();
        center->completeAtOnce = true;
        center->authenticated = true;
        doubles = {primary.get(), video.get(), center.get()};
        services.primaryAds = std::move(primary);
        services.videoAds = std::move(video);
        services.gameServices = std::move(center);
        if (ids == ServiceIds::Named) {
            for (std::size_t i = 0; i < services.ids.achievements.size(); ++i)
                services.ids.achievements[i] = "achievement_" + std::to_string(i);
            for (std::size_t i = 0; i < services.ids.leaderboards.size(); ++i)
                services.ids.leaderboards[i] = "leaderboard_" + std::to_string(i);
        }
        AddPlatformServices(bootRoot, std::move(services));
    });
    AddStandInScreens(catalog);
}

}  // namespace bunstack::flow_test
