// The notice that progress cannot be saved, over the lobby and over a game,
// in every language, drawn by the real SDL renderer off screen.

#include "data/ui_save_notice.hpp"
#include "data/user_data.hpp"
#include "engine/prefs_memory.hpp"
#include "engine/prefs_store.hpp"
#include "engine/world.hpp"
#include "flow/gm.hpp"
#include "flow/scene_manager.hpp"
#include "startup/game_scenes.hpp"
#include "support/screenshot_test.hpp"

#include <gtest/gtest.h>

namespace bunstack::test {
namespace {

class SaveNoticeScreenshots : public ScreenshotTest {
protected:
    // The casts to references throw std::bad_cast when the preferences are not a PrefsStore over a
    // memory sink, so a wrong setup fails the test at once.
    engine::MemoryPrefsSink& Disk() {
        auto& store = dynamic_cast<engine::PrefsStore&>(runtime->GetPrefs());
        return dynamic_cast<engine::MemoryPrefsSink&>(store.Sink());
    }
    bool NoticeShown() {
        const UI_SaveNotice* notice = runtime->GetWorld().FindFirst<UI_SaveNotice>(true);
        return notice && notice->IsShown();
    }
};

TEST_P(SaveNoticeScreenshots, TheNoticeOverTheLobbyAndOverAGame) {
    BootToLobby();
    Disk().FailWith(engine::PrefsFault{engine::PrefsFault::Cause::DiskFull, "database or disk is full"});
    // A fault only becomes visible when something is written, so a coin is added to cause the
    // refused write.
    UserData::instance()->AddCoin(1);
    Frames(2);
    ASSERT_TRUE(NoticeShown());
    Shoot("save_notice_lobby");

    // A lasting fault is announced once, so writes must succeed again before the second fault can
    // bring up a notice with its own reason. The wait also lets the lobby's notice run out before
    // the scene changes.
    Disk().FailWith(std::nullopt);
    Seconds(UI_SaveNotice::FAULT_SECONDS);
    GM::instance()->mode = PlayMode::Play;
    SceneManager::instance()->LoadMenu(SceneName::Play);
    Seconds(2.0f);
    Disk().FailWith(
        engine::PrefsFault{engine::PrefsFault::Cause::ReadOnly, "attempt to write a readonly database"});
    // The read-only fault needs a write of its own too.
    UserData::instance()->AddCoin(1);
    Frames(2);
    ASSERT_TRUE(NoticeShown());
    Shoot("save_notice_play");
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeScreenshots, ::testing::ValuesIn(kEveryLanguage), LanguageName);

}  // namespace
}  // namespace bunstack::test
