// The sign-in notice that greets a player at start-up stays clear of the
// counters and buttons at the top of the screen: the lobby's coins, and the
// time bar and pause of a game begun while it still shows, and of the save
// notice, which a store that fails at start-up shows at the same moment.

#include "data/ui_save_notice.hpp"
#include "data/user_data.hpp"
#include "engine/node.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/services/temp_dir.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "flow/flow_fixture.hpp"
#include "flow/gm.hpp"
#include "menus/scene_main.hpp"
#include "platform/deployment/deployment_settings.hpp"
#include "platform/gameservices/desktop_game_services.hpp"
#include "play/scene_play.hpp"
#include "services/deployment_config.hpp"
#include "services/game_center.hpp"
#include "services/platform_looks.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

namespace bunstack::play_test {
namespace {

// Strict comparisons let rectangles that merely share an edge count as apart: with a spanning y 0
// to 10 and b starting at y 10, b.y < a.y + a.h is 10 < 10, so the result is false.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Each test starts in the lobby with the sign-in just answered and its notice on screen. The
// fixture builds its own DesktopGameServices on the harness's World, with the records kept in a
// temporary directory.
class SignInNoticeTest : public flow_test::FlowTest {
protected:
    void SetUp() override {
        BootPastLoading();
        platform::GameServicesSettings settings;
        settings.recordsFile = dir / "gameservices.sqlite3";
        // Equal bounds leave no spread in the delay, so the answer comes after 0.2 s and the 0.3 s
        // stepped below is sure to cover it.
        settings.minLatencySeconds = 0.2f;
        settings.maxLatencySeconds = 0.2f;
        const auto ids = GameCenter::Ids::Load(DeploymentConfig::Load(H().Platform()));
        services = std::make_unique<platform::DesktopGameServices>(
            H().World(), settings, PlatformLooks::Catalog(ids), PlatformLooks::GameServices());
        services->Activate();
        services->Authenticate({});
        H().StepSeconds(0.3f);
        ASSERT_TRUE(services->IsAuthenticated());
    }
    // A derived destructor's body runs before members and bases go, so the services are gone while
    // the World they were built on and the directory with their records file still exist.
    ~SignInNoticeTest() override { services.reset(); }

    engine::Node& Toast() { return H().Node("GameServices/Toast"); }
    engine::Rect ToastRect() { return Toast().GetComponent<engine::Sprite>()->WorldBounds(); }
    engine::Rect RectOf(std::string_view path) {
        return H().Node(path).GetComponent<engine::Sprite>()->WorldBounds();
    }

    // Declared before services, because members are destroyed in reverse order and the directory
    // must outlast the database file's user.
    bunstack_test::TempDir dir;
    std::unique_ptr<platform::DesktopGameServices> services;
};

TEST_F(SignInNoticeTest, TheNoticeStaysBelowTheLobbyCoinsAndTheGameTopStrip) {
    ASSERT_TRUE(Toast().ActiveSelf());
    // The label covers just the digits; its parent carries the sprite whose bounds are the whole
    // counter.
    const engine::Node& coins = *Scene_Main::instance()->_coin->GetNode().Parent();
    EXPECT_FALSE(Overlap(ToastRect(), coins.GetComponent<engine::Sprite>()->WorldBounds()))
        << "the coin counter";

    // The mode is set before the menu loads, so that the play scene finds it when it starts.
    GM::instance()->mode = PlayMode::Play;
    Flow().LoadMenu(SceneName::Play);
    H().StepFrames(2);
    ASSERT_NE(Scene_Play::instance(), nullptr);
    ASSERT_TRUE(Toast().ActiveSelf()) << "still up when the game begins";
    for (const char* top : {"Play/PlayRoot/View/Hud/TimeBar", "Play/PlayRoot/View/Hud/PauseButton"}) {
        const engine::Rect notice = ToastRect();
        const engine::Rect widget = RectOf(top);
        EXPECT_FALSE(Overlap(notice, widget)) << top;
        // Stricter than not overlapping: y grows upwards, so the notice's top edge has to lie
        // under the widget's lower edge. A notice beside the widget would pass the check above and
        // fail here.
        EXPECT_LT(notice.y + notice.h, widget.y) << top << ": the notice is below it";
    }
}

TEST_F(SignInNoticeTest, TheNoticeAndTheSaveNoticeBothShowWhole) {
    // The fault alone shows nothing. The coin added next gives the store something to write, and
    // the save notice is expected one frame after that.
    H().Disk().FailWith(engine::PrefsFault{engine::PrefsFault::Cause::DiskFull, "database or disk is full"});
    User().AddCoin(1);
    H().StepFrames(1);
    UI_SaveNotice* save = H().Find<UI_SaveNotice>(true);
    ASSERT_NE(save, nullptr);
    ASSERT_TRUE(save->IsShown());
    // Without this the overlap check could pass on a notice that had already gone.
    ASSERT_TRUE(Toast().ActiveSelf());
    EXPECT_FALSE(Overlap(ToastRect(), RectOf("SaveNotice/Box")));
}

}  // namespace
}  // namespace bunstack::play_test
