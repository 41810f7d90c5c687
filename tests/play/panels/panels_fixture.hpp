/*
 * Puts the continue and pause panels into a small scene beside the fully booted game, so tests can
 * work them without the real play scene. Each panel reports through a callback to a recorder
 * component, and tests compare what it collected. SetUp registers the scenes, boots past loading
 * and only then loads the panels scene, since the helpers look their objects up in the running
 * world.
 */
#pragma once

#include "core/callbacks.hpp"
#include "engine/backend/null/null_audio_backend.hpp"
#include "engine/component.hpp"
#include "engine/node.hpp"
#include "engine/platform.hpp"
#include "engine/scene.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_root.hpp"
#include "flow/backkey_manager.hpp"
#include "play/continue_pause_layout.hpp"
#include "play/ui_continue.hpp"
#include "play/ui_pause.hpp"
#include "results/game_over/game_over_fixture.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace bunstack::panels_test {

inline constexpr std::string_view kScene = "PanelsTest";
inline constexpr const char* kContinue = "PanelsTest/Panels/Continue";
inline constexpr const char* kWatch = "PanelsTest/Panels/Continue/WatchButton";
inline constexpr const char* kDecline = "PanelsTest/Panels/Continue/Decline";
inline constexpr const char* kDeclineButton = "PanelsTest/Panels/Continue/Decline/CloseButton";
inline constexpr const char* kPause = "PanelsTest/Panels/Pause";
inline constexpr const char* kResume = "PanelsTest/Panels/Pause/ResumeButton";
inline constexpr const char* kMain = "PanelsTest/Panels/Pause/MainButton";

// Stands where the play scene would: takes the continue answers and the
// pause panel's stop and restart of the play.
class PlayStandIn : public engine::Component {
public:
    // Calls are kept in order with repeats, so comparing with {false} checks both the value and
    // that it came exactly once.
    std::vector<bool> answers;
    std::vector<bool> playing;

    void Answer(bool isContinue) { answers.push_back(isContinue); }
    void SetPlaying(bool isPlaying) { playing.push_back(isPlaying); }
    ContinueCallback OfAnswer() { return ContinueCallback::Of<&PlayStandIn::Answer>(this); }
};

inline void BuildPanelsScene(engine::Scene& scene) {
    engine::Node& root = scene.Root().AddChild("Panels");
    root.AddComponent<engine::UiRoot>();
    auto& play = root.AddComponent<PlayStandIn>();
    ContinuePauseLayout::BuildContinue(root, 20);
    // The pause panel gets its callback once, here, whereas the continue panel is given one with
    // each offer.
    ContinuePauseLayout::BuildPause(root, 20).setPlaying =
        ContinueCallback::Of<&PlayStandIn::SetPlaying>(&play);
}

// The whole game on scripted networks, past its loading screen, with the
// two panels in a scene of their own beside it.
class PanelsTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        harness = std::make_unique<test::Harness>(
            [this](engine::SceneCatalog& catalog) {
                game_over_test::RegisterGame(catalog, doubles);
                catalog.Register(std::string(kScene), BuildPanelsScene);
            },
            settings);
        BootPastLoading();
        H().World().LoadScene(kScene, engine::LoadMode::Additive);
        H().StepFrames(1);
        // Play() dereferences its lookup unchecked. A fatal failure in SetUp keeps the test body
        // from running on a null pointer.
        ASSERT_NE(H().Find<PlayStandIn>(), nullptr);
    }

    PlayStandIn& Play() { return *H().Find<PlayStandIn>(); }
    // Must find the panel while it is hidden too, since a second offer is opened through this
    // after the first has closed.
    UI_Continue& Continue() { return *H().Find<UI_Continue>(true); }
    UI_Pause& Pause() { return *H().Find<UI_Pause>(true); }
    GM& Gm() { return *GM::instance(); }
    UI_Popup& Popup() { return *UI_Popup::instance(); }
    bool Shown(std::string_view path) { return H().Node(path).ActiveInHierarchy(); }
    // Counts every sound the backend has played, not just clicks, so tests compare it with a value
    // read right before the tap.
    int Clicks() {
        return dynamic_cast<engine::NullAudioBackend&>(H().Runtime().GetAudioBackend()).PlayCount();
    }
    float TimerFill() { return Continue()._timer->fillAmount; }

    void OpenOffer() {
        Continue().Continue(Play().OfAnswer());
        H().StepFrames(1);
    }

    game_over_test::Doubles doubles;
};

}  // namespace bunstack::panels_test
