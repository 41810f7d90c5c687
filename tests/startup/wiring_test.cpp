// Every scene the game registers is wired completely, and a field a builder
// forgets stops its component with an error that names the field.

#include "core/wiring.hpp"

#include "engine/component.hpp"
#include "engine/log.hpp"
#include "engine/node.hpp"
#include "engine/scene.hpp"
#include "engine/services/log_capture.hpp"
#include "flow/flow_fixture.hpp"
#include "play/scene_play.hpp"
#include "play/ui_tile.hpp"

#include <set>
#include <stdexcept>
#include <string>

namespace bunstack::flow_test {
namespace {

class WiringTest : public FlowTest {
protected:
    // Runs the check of every wired component of the scene, also those on
    // panels not shown yet (their Awake has not run), and names each one checked.
    std::set<std::string> CheckScene(std::string_view sceneName) {
        std::set<std::string> checked;
        for (Wired* wired : H().World().FindAll<Wired>(true)) {
            const auto& component = dynamic_cast<const engine::Component&>(*wired);
            const engine::Scene* scene = component.GetNode().GetScene();
            if (!scene || scene->Name() != sceneName) continue;
            EXPECT_NO_THROW(wired->CheckWiring());
            checked.insert(component.TypeName());
        }
        return checked;
    }
};

TEST_F(WiringTest, EveryRegisteredSceneIsWiredCompletely) {
    bunstack_test::LogCapture log;
    H().Boot();
    CheckScene(GameScenes::BOOT);
    // The boot scene's objects that outlive it.
    EXPECT_TRUE(CheckScene(H().World().PersistentScene().Name()).contains("bunstack::LoadingScreen"));
    BootPastLoading();
    const std::set<std::string> main = CheckScene(GameScenes::MAIN);
    EXPECT_TRUE(main.contains("bunstack::UI_Popup"));

    GM::instance()->mode = PlayMode::Play;
    for (int i = 0; i < SCENE_NAME_COUNT; ++i) {
        const auto name = static_cast<SceneName>(i);
        SCOPED_TRACE(ToString(name));
        if (IsMenuScene(name))
            Flow().LoadMenu(name);
        else
            Flow().LoadScene(name);
        H().StepFrames(2);
        ASSERT_TRUE(IsLoaded(CatalogNameOf(name)));
        // At least the screen's own controller.
        EXPECT_FALSE(CheckScene(CatalogNameOf(name)).empty());
    }
    EXPECT_EQ(log.CountContaining("not wired"), 0U);
    EXPECT_EQ(log.CountContaining("Awake of"), 0U);
}

TEST_F(WiringTest, AFieldTheBuilderForgotIsNamedAndItsComponentStaysOff) {
    BootPastLoading();
    H().World().Catalog().Register("ForgetfulPlay", [](engine::Scene& scene) {
        Scene_Play::BuildScene(scene);
        auto* play = scene.Root().GetComponentInChildren<Scene_Play>(true);
        play->_matchTile.Reset();
        play->_tiles[3].Reset();
    });
    bunstack_test::LogCapture log;
    H().World().LoadScene("ForgetfulPlay", engine::LoadMode::Additive);
    H().StepFrames(2);

    ASSERT_EQ(log.CountContaining("is not wired: _tiles[3], _matchTile"), 1U);
    auto* play = H().Find<Scene_Play>(true);
    ASSERT_NE(play, nullptr);
    EXPECT_FALSE(play->Enabled()) << "it never starts with an empty field";
    EXPECT_EQ(play->Model(), nullptr);
    try {
        play->CheckWiring();
        ADD_FAILURE() << "the check passed";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("bunstack::Scene_Play on 'ForgetfulPlay/"), std::string::npos)
            << e.what();
    }
}

}  // namespace
}  // namespace bunstack::flow_test
