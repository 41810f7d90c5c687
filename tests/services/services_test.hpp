#pragma once

#include "core/instance_registry.hpp"
#include "data/user_data.hpp"
#include "data/user_data_component.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/scene.hpp"
#include "engine/world.hpp"
#include "flow/gm.hpp"
#include "platform/ads/scripted_primary_network.hpp"
#include "platform/ads/scripted_video_network.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "services/ads_manager.hpp"
#include "services/deployment_config.hpp"
#include "services/game_center.hpp"
#include "services/platform_services.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace bunstack::testing {

// A boot scene with the player profile and the service singletons on
// scripted networks and game services, run by the harness. The doubles stay
// reachable through plain pointers while the scene owns them.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() { Restart(); }
    ~ServicesTest() override {
        harness.reset();
        InstanceRegistry::ResetAll();
    }

    // A fresh game with fresh doubles, for each case of a table.
    void Restart() {
        harness.reset();
        InstanceRegistry::ResetAll();
        auto primaryAds = std::make_unique<platform::ScriptedPrimaryAdNetwork>();
        auto videoAds = std::make_unique<platform::ScriptedVideoAdNetwork>();
        auto gameServices = std::make_unique<platform::ScriptedGameServices>();
        primary = primaryAds.get();
        video = videoAds.get();
        services = gameServices.get();
        mPending.primaryAds = std::move(primaryAds);
        mPending.videoAds = std::move(videoAds);
        mPending.gameServices = std::move(gameServices);
        harness = std::make_unique<test::Harness>([this](engine::SceneCatalog& catalog) {
            catalog.Register("Boot", [this](engine::Scene& scene) { Build(scene); });
            catalog.Register("Other", [](engine::Scene& scene) { scene.Root().AddChild("Screen"); });
        });
    }

    // Builds and starts the boot scene, then loads the profile.
    void Boot() {
        harness->Boot("Boot");
        UserData::instance()->Load();
    }

    AdsManager& Ads() const { return *AdsManager::instance(); }
    GameCenter& Center() const { return *GameCenter::instance(); }
    UserData& User() const { return *UserData::instance(); }
    engine::Prefs& Prefs() const { return harness->Prefs(); }

    // Set before Boot: the boot scene also holds the game state, counting the
    // ingredient pictures of the "stack" atlas.
    bool withGameState = false;
    platform::ScriptedPrimaryAdNetwork* primary = nullptr;
    platform::ScriptedVideoAdNetwork* video = nullptr;
    platform::ScriptedGameServices* services = nullptr;
    // The doubles of a second boot scene, while they exist.
    platform::ScriptedPrimaryAdNetwork* secondPrimary = nullptr;
    platform::ScriptedVideoAdNetwork* secondVideo = nullptr;
    platform::ScriptedGameServices* secondServices = nullptr;
    std::unique_ptr<test::Harness> harness;

private:
    void Build(engine::Scene& scene) {
        engine::Node& root = scene.Root();
        if (!mPending.primaryAds) {
            // The boot scene again (the boot guard): a second set of doubles.
            auto primaryAds = std::make_unique<platform::ScriptedPrimaryAdNetwork>();
            auto videoAds = std::make_unique<platform::ScriptedVideoAdNetwork>();
            auto gameServices = std::make_unique<platform::ScriptedGameServices>();
            secondPrimary = primaryAds.get();
            secondVideo = videoAds.get();
            secondServices = gameServices.get();
            mPending.primaryAds = std::move(primaryAds);
            mPending.videoAds = std::move(videoAds);
            mPending.gameServices = std::move(gameServices);
        }
        root.AddChild("Profile").AddComponent<UserDataComponent>(std::vector<std::uint8_t>(32, 0x5a));
        mPending.ids =
            GameCenter::Ids::Load(DeploymentConfig::Load(scene.GetWorld()->GetServices().GetPlatform()));
        AddPlatformServices(root, std::move(mPending));
        if (withGameState) root.AddChild("GM").AddComponent<GM>()._hamburgerStack = "stack";
    }

    PlatformServices mPending;
};

}  // namespace bunstack::testing
