#pragma once

#include "core/callbacks.hpp"
#include "core/instance_registry.hpp"
#include "data/user_data.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/component.hpp"
#include "engine/scene.hpp"
#include "flow/backkey_manager.hpp"
#include "flow/boot_guard.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "menus/ui_popup.hpp"
#include "startup/game_scenes.hpp"
#include "support/harness.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace bunstack::flow_test {

// A screen controller as every screen writes it: the boot guard first.
class StandInScreen : public engine::Component {
public:
    bool guardPassed = false;

protected:
    void Awake() override { guardPassed = BootGuard::Check(*this); }
};

// Handlers that count their calls; callbacks made from the same member of
// the same object compare equal, as the back-key stack needs.
class Handlers : public engine::Component {
public:
    int a = 0;
    int b = 0;
    int close = 0;
    void A() { ++a; }
    void B() { ++b; }
    // A close callback that, like the game's, closes the popup it came from.
    void CloseAndCount();

    Callback OfA() { return Callback::Of<&Handlers::A>(this); }
    Callback OfB() { return Callback::Of<&Handlers::B>(this); }
};

inline void Handlers::CloseAndCount() {
    ++close;
    if (UI_Popup* popup = UI_Popup::instance()) popup->OnClose();
}

inline constexpr std::string_view kMenuA = "TestMenuA";
inline constexpr std::string_view kMenuB = "TestMenuB";
inline constexpr std::string_view kOverlay = "TestOverlay";
inline constexpr std::string_view kHandlers = "TestHandlers";

inline void BuildStandIn(engine::Scene& scene) {
    scene.Root().AddChild("Screen").AddComponent<StandInScreen>();
}

// A stand-in for every screen and overlay the game does not have yet, so a
// flow that opens one lands somewhere a test can see.
inline void AddStandInScreens(engine::SceneCatalog& catalog) {
    for (int i = 0; i < SCENE_NAME_COUNT; ++i) {
        const std::string scene(CatalogNameOf(static_cast<SceneName>(i)));
        if (!catalog.IndexOf(scene)) catalog.Register(scene, BuildStandIn);
    }
}

// The game's scenes (the screens it lacks stay empty entries) and a few
// stand-in screens the flow can be pointed at.
inline void RegisterWithStandIns(engine::SceneCatalog& catalog) {
    RegisterGameScenes(catalog);
    for (std::string_view name : {kMenuA, kMenuB, kOverlay})
        catalog.Register(std::string(name), BuildStandIn);
    catalog.Register(std::string(kHandlers), [](engine::Scene& scene) {
        scene.Root().AddChild("Handlers").AddComponent<Handlers>();
    });
}

// Boots the game on the harness; registrations are forgotten around each test.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() { InstanceRegistry::ResetAll(); }
    ~FlowTest() override {
        harness.reset();
        InstanceRegistry::ResetAll();
    }

    test::Harness& H() {
        if (!harness) harness = std::make_unique<test::Harness>(RegisterWithStandIns, settings);
        return *harness;
    }

    // Boot scene, then the frames the boot loader and the lobby need.
    void BootGame() {
        H().Boot();
        H().StepFrames(3);
    }

    // Boots and waits for the loading screen to go, so taps reach the dialogs.
    void BootPastLoading() {
        BootGame();
        H().StepSeconds(2.0f);
    }

    bool IsLoaded(std::string_view sceneName) const {
        for (engine::Scene* scene : harness->World().LoadedScenes())
            if (scene->Name() == sceneName && !scene->IsUnloading()) return true;
        return false;
    }

    int CountScenes(std::string_view sceneName) const {
        int count = 0;
        for (engine::Scene* scene : harness->World().LoadedScenes())
            if (scene->Name() == sceneName) ++count;
        return count;
    }

    // Loads the handler scene additively and returns its component.
    Handlers& LoadHandlers() {
        H().World().LoadScene(kHandlers, engine::LoadMode::Additive);
        H().StepFrames(1);
        return *H().Find<Handlers>();
    }

    SceneManager& Flow() { return *SceneManager::instance(); }
    BackkeyManager& Backkey() { return *BackkeyManager::instance(); }
    UserData& User() { return *UserData::instance(); }
    GM& Gm() { return *GM::instance(); }
    bool Shown(std::string_view path) { return H().Node(path).ActiveSelf(); }
    // Sounds played so far (every button click plays one).
    int Clicks() {
        return dynamic_cast<engine::NullAudioBackend&>(H().Runtime().GetAudioBackend()).PlayCount();
    }

    test::Harness::Settings settings;
    std::unique_ptr<test::Harness> harness;
};

}  // namespace bunstack::flow_test
