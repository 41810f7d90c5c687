/*
 * Boots the game through the flow fixture and checks the order of startup: which scenes are loaded
 * after each frame, which singletons outlive the boot scene, when the profile is ready and how
 * long the loading screen stays. Boot() ends with the boot scene still loaded, the next frame puts
 * the main scene in its place, and the lobby's scene is there one frame later. Two tests swap in a
 * harness with their own scene catalog, which has to happen before Boot().
 */
#include "data/hard_data.hpp"
#include "data/user_data.hpp"
#include "data/user_data_component.hpp"
#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "menus/language_manager.hpp"
#include "menus/ui_exit.hpp"
#include "menus/ui_popup.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "platform/gameservices/scripted_game_services.hpp"
#include "platform/masking/guarded_prefs.hpp"
#include "services/game_center.hpp"
#include "sound/sound_manager.hpp"
#include "startup/game_load_manager.hpp"
#include "startup/loading_screen.hpp"

#include <vector>

namespace bunstack::flow_test {
namespace {

TEST_F(FlowTest, BootOpensTheMainSceneInPlaceOfTheBootSceneAndThenTheLobby) {
    H().Boot();
    EXPECT_TRUE(IsLoaded(GameScenes::BOOT));
    EXPECT_FALSE(IsLoaded(GameScenes::MAIN));

    H().StepFrames(1);  // the boot loader acted at the end of the first frame
    EXPECT_FALSE(IsLoaded(GameScenes::BOOT));
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    ASSERT_NE(SceneManager::instance(), nullptr);
    // The menu is already chosen here, but its scene is looked for only after one more frame.
    EXPECT_EQ(Flow().NowMenu(), SceneName::Main);

    H().StepFrames(1);
    EXPECT_TRUE(IsLoaded(CatalogNameOf(SceneName::Main)));
    EXPECT_NE(GM::instance(), nullptr);
    EXPECT_NE(BackkeyManager::instance(), nullptr);
    EXPECT_TRUE(H().Exists("Main/Camera"));
}

TEST_F(FlowTest, TheSingletonsOfTheBootSceneSurviveIt) {
    BootGame();
    EXPECT_NE(HardData::instance(), nullptr);
    EXPECT_NE(UserData::instance(), nullptr);
    EXPECT_NE(LanguageManager::instance(), nullptr);
    ASSERT_NE(SoundManager::instance(), nullptr);
    // Surviving takes more than a non-null instance(): each node must sit in a persistent scene.
    // The element type is spelled out because the three classes differ.
    for (engine::Component* survivor : std::vector<engine::Component*>{
             HardData::instance(), LanguageManager::instance(), SoundManager::instance()}) {
        EXPECT_TRUE(survivor->GetNode().GetScene()->IsPersistent()) << survivor->GetNode().FullPath();
    }
    EXPECT_NE(UI_Popup::instance(), nullptr);
    EXPECT_NE(UI_Exit::instance(), nullptr);
}

TEST_F(FlowTest, TheProfileIsLoadedAtTheEndOfTheFirstFrameBeforeTheMainSceneOpens) {
    // A profile saved in an earlier run: one custom burger.
    const auto deployment = H().Platform().AssetsDir() / "config" / "deployment.json";
    {
        // The guard key comes from the deployment file of the harness's own assets, under the name
        // UserDataComponent declares, so that the booted game can read what is written here. The
        // enclosing braces end these objects before Boot(), and what they left in the prefs is all
        // that carries over.
        platform::GuardedPrefs guarded(
            H().Prefs(),
            platform::DeploymentSettings::Load(deployment).GetBytes(UserDataComponent::GUARD_KEY_POINTER));
        UserData earlier(H().Prefs(), guarded, H().Random());
        earlier.Load();
        // No save call follows, so registering the burger has to be enough for it to reach the
        // prefs.
        earlier.Register_MyBurger({{FOOD_TYPE::Bottom, 0}, {FOOD_TYPE::Meat, 2}, {FOOD_TYPE::Top, 0}},
                                  "Stack");
    }
    H().Boot();
    EXPECT_FALSE(IsLoaded(GameScenes::MAIN));
    ASSERT_NE(UserData::instance(), nullptr);
    // Checked while the main scene is still absent, which proves that the profile comes first.
    ASSERT_EQ(UserData::instance()->replayMyBurger().size(), 1U);
    EXPECT_EQ(UserData::instance()->replayMyBurger()[0].title, "Stack");
    EXPECT_TRUE(UserData::instance()->IsChUnlocked(0));

    H().StepFrames(1);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));
    // Still one burger: opening the main scene must neither drop the profile nor add its entries a
    // second time.
    EXPECT_EQ(UserData::instance()->replayMyBurger().size(), 1U);
}

TEST_F(FlowTest, AFirstRunOwnsTheStarterCharacter) {
    BootGame();
    ASSERT_NE(UserData::instance(), nullptr);
    EXPECT_TRUE(UserData::instance()->IsChUnlocked(0));
    EXPECT_TRUE(UserData::instance()->IsChPlayed(0));
    // Having no saved profile is an ordinary case, so the load report must show no trouble.
    EXPECT_TRUE(UserData::instance()->LastLoadReport().Clean());
}

TEST_F(FlowTest, TheTitleAndBarShowUntilTheSoundsHaveLoadedThenFadeAway) {
    H().Boot();
    auto* loading = H().Find<LoadingScreen>();
    ASSERT_NE(loading, nullptr);
    const auto* logo = H().Node("Loading/Logo").GetComponent<engine::Sprite>();
    ASSERT_NE(logo, nullptr);
    EXPECT_NE(logo->Frame(), nullptr) << "the ui atlas has the logo";
    // This reference is held across the change from boot to main scene, which works because the
    // loading screen outlives it. It must not be read after the fade, when the screen is gone.
    auto& fill = *H().Node("Loading/LoadingBar/Fill").GetComponent<engine::Sprite>();
    EXPECT_LT(fill.fillAmount, 0.1f);

    H().StepSeconds(LoadingScreen::MIN_SECONDS / 2.0f);
    EXPECT_TRUE(IsLoaded(GameScenes::MAIN));  // the game came up behind it
    EXPECT_NE(H().Find<LoadingScreen>(), nullptr);
    // The bounds are wide because halfway through MIN_SECONDS the bar only has to be visibly under
    // way and not yet full.
    EXPECT_GT(fill.fillAmount, 0.2f);
    EXPECT_LT(fill.fillAmount, 1.0f);

    // Brings the total to MIN_SECONDS plus 0.1; the margin keeps whole-frame stepping from ending
    // just short of the limit.
    H().StepSeconds(LoadingScreen::MIN_SECONDS / 2.0f + 0.1f);
    EXPECT_EQ(H().World().GetServices().audio->PendingLoads(), 0U);
    EXPECT_FLOAT_EQ(fill.fillAmount, 1.0f);

    H().StepSeconds(LoadingScreen::FADE_SECONDS + 0.1f);
    EXPECT_EQ(H().Find<LoadingScreen>(true), nullptr);
}

TEST_F(FlowTest, WithoutAMainSceneNameTheGameStaysInTheBootScene) {
    // The new harness is constructed before the assignment destroys the old one, so both exist for
    // a moment. This test boots only the new one.
    harness = std::make_unique<test::Harness>([](engine::SceneCatalog& catalog) {
        catalog.Register(std::string(GameScenes::BOOT), [](engine::Scene& scene) {
            GameScenes::BuildBootScene(scene);
            // Cleared while the scene is being built, before the loader acts at the end of the
            // first frame.
            scene.Root().Find("GameLoadManager")->GetComponent<GameLoadManager>()->_scene.clear();
        });
        // The main scene stays registered, so remaining in the boot scene can only come from the
        // empty name and not from an unknown scene.
        catalog.Register(std::string(GameScenes::MAIN), &GameScenes::BuildMainScene);
    });
    H().Boot();
    H().StepSeconds(1.0f);
    EXPECT_TRUE(IsLoaded(GameScenes::BOOT));
    EXPECT_FALSE(IsLoaded(GameScenes::MAIN));
    ASSERT_NE(UserData::instance(), nullptr);
    EXPECT_TRUE(UserData::instance()->IsChUnlocked(0));  // the profile was still loaded
}

TEST_F(FlowTest, TheServicesTheProgramChoosesJoinTheBootSceneAndTheFlowSignsIn) {
    // Null until Boot() builds the boot scene and runs the inner lambda. The lambdas capture it by
    // reference, so it has to be declared out here and live through the boot.
    platform::ScriptedGameServices* services = nullptr;
    harness = std::make_unique<test::Harness>([&services](engine::SceneCatalog& catalog) {
        RegisterGameScenes(catalog, [&services](engine::Node& bootRoot) {
            auto scripted = std::make_unique<platform::ScriptedGameServices>();
            // Taken before the pointer is moved into the GameCenter component, so it does not own
            // the object and is good only as long as its new owner keeps it.
            services = scripted.get();
            bootRoot.AddChild("GameCenter").AddComponent<GameCenter>(std::move(scripted), GameCenter::Ids{});
        });
    });
    H().Boot();
    ASSERT_NE(services, nullptr);
    EXPECT_TRUE(H().Exists("GameCenter"));
    H().StepFrames(2);
    ASSERT_NE(GameCenter::instance(), nullptr);
    EXPECT_TRUE(GameCenter::instance()->GetNode().GetScene()->IsPersistent());
    EXPECT_GE(services->activations, 1);
    ASSERT_FALSE(services->calls.empty());
    // Only the first call is pinned down: signing in must come before any other request, and more
    // calls may follow.
    EXPECT_EQ(services->calls.front().kind, platform::ScriptedGameServices::Kind::SignIn);
}

}  // namespace
}  // namespace bunstack::flow_test
